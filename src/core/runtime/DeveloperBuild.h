#pragma once

// Developer builds (every build without NDEBUG) carry the test hooks and
// tools that the shipped release build leaves out.
#if !defined(NDEBUG) && !defined(TALLYRUN_DEVELOPER_BUILD)
#define TALLYRUN_DEVELOPER_BUILD 1
#endif
