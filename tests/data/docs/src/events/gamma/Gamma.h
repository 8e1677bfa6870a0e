#pragma once

// The gamma event's screen: for now the
// placeholder, with its texts.
struct Gamma {
    // A loading placeholder shows until the picture comes.
    const char* Text = "// not built yet";
    /* The second page is
       to come. */
    int Pages = 1; // The third page comes later.
};
// A picture may come later; one that comes later than its view is dropped,
// and the framework comes later in start-up.
