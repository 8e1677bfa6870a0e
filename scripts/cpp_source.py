"""What the source checks share: C++ text without its comments, literals and
preprocessor lines, as tokens with their line numbers, and the files under
src/ they read. Imported by the check-*.py scripts beside it."""
import os
import re

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<punct>::|->|\[\[|\]\]|""|.)
""", re.X | re.S)

STRIPPED = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<literal>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])+')
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<number>\d(?:[\w.']|[eEpP][+-])*)
""", re.X | re.S | re.M)


def strip(text):
    """Blanks out comments, literals and preprocessor lines, keeping line
    breaks so that line numbers stay right. A literal becomes the token ""
    (so that extern "C" can still be seen). Numbers are
    matched only so that a digit separator (1'000) is not taken for a
    character literal."""
    def blank(m):
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        text = m.group(0)
        if kind == "number":
            return text
        breaks = "\n" * text.count("\n")
        return '""' + breaks if kind in ("raw", "literal") else " " + breaks
    return STRIPPED.sub(blank, text)


def tokens(text):
    """(token, line) pairs of stripped text."""
    line = 1
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        value = m.group(kind)
        if kind == "ws":
            line += value.count("\n")
            continue
        yield value, line


def read_tokens(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return list(tokens(strip(f.read())))


def source_files(root):
    """(path, path relative to root with forward slashes) of every C++
    source under root/src, sorted."""
    src = os.path.join(root, "src")
    for folder, dirs, names in os.walk(src):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, root).replace(os.sep, "/")


def skip_balanced(toks, i, open_, close):
    """toks[i] is open_; returns the index after its matching close."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == open_:
            depth += 1
        elif t == close:
            depth -= 1
            if depth == 0:
                return i + 1
        elif open_ == "<" and t in ";{}":
            return i  # not a template list after all
        i += 1
    return i


def skip_template_parameters(toks, i):
    """toks[i] is '<' after 'template'; returns the index after the list."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == "(":
            i = skip_balanced(toks, i, "(", ")")
            continue
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        if depth <= 0:
            return i + 1
        i += 1
    return i


class AllowList:
    """An allow-list file: "KEY: reason" lines, # comments and blank lines.
    `pattern` matches a line and names the groups "key" and "reason"; a key
    may carry more (a count) in other groups. Every entry must give a reason
    and be used, so a list only shrinks."""

    def __init__(self, path, pattern, shape):
        self.path = path
        self.entries = {}  # key -> (line number, match)
        self.errors = []
        self._used = set()
        if not path:
            return
        name = os.path.basename(path)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                text = raw.strip()
                if not text or text.startswith("#"):
                    continue
                m = re.fullmatch(pattern, text)
                if not m or not m.group("reason").strip():
                    self.errors.append(f"{name}:{number}: expected '{shape}'")
                    continue
                if m.group("key") in self.entries:
                    self.errors.append(f"{name}:{number}: \"{m.group('key')}\" is listed twice")
                self.entries[m.group("key")] = (number, m)

    def __contains__(self, key):
        return key in self.entries

    def use(self, key):
        self._used.add(key)

    def unused(self):
        """(line number, key) of the entries nothing used, in file order."""
        return sorted((n, key) for key, (n, _) in self.entries.items() if key not in self._used)


# Parsing just enough C++ to tell function bodies from namespace, class and
# initializer braces. What the walk reports:
#   Function(name, open line, close line, first and last token index)
#   Declaration(scope kind, scope names, head tokens): a statement at
#     namespace or class scope, its braces folded into one "{}" token.
# A scope kind is "namespace", "anonymous" (an unnamed namespace) or "class".
CLASS_KEYS = ("class", "struct", "union", "enum")
QUALIFIERS = {"const", "volatile", "noexcept", "override", "final", "mutable", "constexpr",
              "consteval", "try", "&", "&&", "[[", "]]"}
NOT_NAMES = {"decltype", "noexcept", "alignas", "alignof", "sizeof", "__attribute__", "requires",
             "throw", "static_assert", "explicit"}


class Function:
    def __init__(self, name, open_line, close_line, first, last):
        self.name, self.open_line, self.close_line = name, open_line, close_line
        self.first, self.last = first, last

    def lines(self):
        """From the line of the opening brace to that of the closing one."""
        return self.close_line - self.open_line + 1


class Declaration:
    def __init__(self, kind, names, head):
        self.kind, self.names, self.head = kind, names, head


def _depth0(head):
    """(index, token) of the head's tokens outside parentheses and brackets,
    template parameter lists left out."""
    depth, i = 0, 0
    while i < len(head):
        t = head[i][0]
        if depth == 0 and t == "template" and i + 1 < len(head) and head[i + 1][0] == "<":
            i = skip_template_parameters(head, i + 1)
            continue
        if t in "([":
            depth += 1
        elif t in ")]":
            depth -= 1
        elif depth == 0:
            yield i, t
        i += 1


def _class_name(head):
    """The name of the class a head opens, or None when it opens none."""
    words = [(i, t) for i, t in _depth0(head)]
    for n, (i, t) in enumerate(words):
        if t not in CLASS_KEYS or (n and words[n - 1][1] in ("enum", "friend")):
            continue
        j = i + 1
        if t == "enum" and j < len(head) and head[j][0] in ("class", "struct"):
            j += 1
        while j < len(head) and head[j][0] in ("[[", "alignas"):
            j = skip_balanced(head, j, "[[", "]]") if head[j][0] == "[[" else \
                skip_balanced(head, j + 1, "(", ")")
        name = []
        while j < len(head) and (re.match(r"[A-Za-z_]\w*$", head[j][0]) or head[j][0] == "::") \
                and head[j][0] not in ("final", "sealed"):
            name.append(head[j][0])
            j += 1
        if j < len(head) and head[j][0] == "<":
            j = skip_balanced(head, j, "<", ">")
        if j == len(head) or head[j][0] in ("final", "sealed", ":"):
            return "".join(name).split("::")[-1] if name else "(unnamed)"
    return None


def _paren_depth(head):
    depth = 0
    for t, _ in head:
        if t == "(":
            depth += 1
        elif t == ")":
            depth -= 1
    return depth


def _is_lambda_start(head):
    """Whether a brace after these tokens opens a lambda's body."""
    if not head:
        return False
    last = head[-1][0]
    if last in (")", "mutable"):
        return True
    if last == "]":
        # [captures] { ... }, not an array bound (name[] {...}).
        depth, i = 0, len(head) - 1
        while i >= 0:
            t = head[i][0]
            if t == "]":
                depth += 1
            elif t == "[":
                depth -= 1
                if depth == 0:
                    break
            i -= 1
        return i <= 0 or head[i - 1][0] in ("=", "(", ",", "{", "return")
    # A trailing return type: [](int x) -> Result<int> { ... }
    depth = 0
    for i in range(len(head) - 1, -1, -1):
        t = head[i][0]
        if t in ";{}=,":
            return False
        if t == "->":
            return i > 0 and head[i - 1][0] in (")", "mutable", "noexcept", "const")
    return False


def _function_kind(head):
    """"function", "ctor-init" (a brace inside a constructor's member
    initializers) or None (an initializer) for a head that opens no class or
    namespace."""
    words = list(_depth0(head))
    last_close, ctor = None, False
    depth = 0
    for i, (t, _) in enumerate(head):
        if t in "([":
            depth += 1
        elif t in ")]":
            depth -= 1
            if depth == 0 and t == ")":
                last_close = i
        elif depth == 0 and t == ":" and last_close is not None:
            ctor = True
    if ctor:
        return "function" if head[-1][0] in (")", "{}") else "ctor-init"
    if any(t == "concept" for _, t in words):
        return None
    if last_close is None:
        return "function" if _is_lambda_start(head) else None
    tail = [t for t, _ in head[last_close + 1:]]
    if all(t in QUALIFIERS for t in tail) or "->" in tail or "requires" in tail:
        return "function"
    return None


def declared_name(head):
    """The name a declaration head declares: the last name before its
    initializer."""
    words = [t for _, t in _depth0(head)]
    if "=" in words:
        words = words[:words.index("=")]
    names = [w for w in words if re.match(r"[A-Za-z_]\w*$", w) and w not in CLASS_KEYS]
    return names[-1] if names else "(unnamed)"


def _function_name(head, scope):
    """Class::Method for a function head, the variable or macro name plus
    ::(lambda) for a lambda."""
    words = [t for _, t in _depth0(head)]
    toks = [t for t, _ in head]
    if "operator" not in toks and ("=" in words or _paren_depth(head) > 0 or (head and head[-1][0] == "]")):
        if "=" in words:
            base = declared_name(head)
        else:
            base = next((t for t, _ in head if re.match(r"[A-Za-z_]\w*$", t)), "(unnamed)")
        return "::".join(scope + [base, "(lambda)"])
    if "operator" in toks:
        k = toks.index("operator")
        end = k + 3 if toks[k + 1:k + 3] == ["(", ")"] else toks.index("(", k + 1) if "(" in toks[k + 1:] else k + 1
        name, j = "operator" + "".join(toks[k + 1:end]), k - 1
    else:
        depth, open_ = 0, None
        for i, t in enumerate(toks):
            if t == "(":
                if depth == 0 and i and re.match(r"[A-Za-z_~]\w*$", toks[i - 1]) and toks[i - 1] not in NOT_NAMES:
                    open_ = i
                    break
                depth += 1
            elif t == ")":
                depth -= 1
        if open_ is None:
            return "::".join(scope + ["(unnamed)"])
        name, j = toks[open_ - 1], open_ - 2
        if j >= 0 and toks[j] == "~":
            name, j = "~" + name, j - 1
    parts = [name]
    while j >= 1 and toks[j] == "::":
        j -= 1
        if toks[j] == ">":
            depth = 0
            while j >= 0:
                depth += {">": 1, "<": -1}.get(toks[j], 0)
                j -= 1
                if depth == 0:
                    break
        if j >= 0 and re.match(r"[A-Za-z_]\w*$", toks[j]):
            parts.insert(0, toks[j])
            j -= 1
        else:
            break
    return "::".join(scope + parts)


def structure(toks):
    """The functions and the namespace- and class-scope declarations of a
    token list (see Function and Declaration)."""
    functions, declarations = [], []

    def body(i, name):
        """toks[i] opens a function body; records it, returns the index after."""
        end = skip_balanced(toks, i, "{", "}")
        last = min(end, len(toks)) - 1
        functions.append(Function(name, toks[i][1], toks[last][1], i, last))
        return end

    def initializer(i, owner):
        """toks[i] opens an initializer's braces; lambdas inside are functions."""
        depth, j = 0, i
        while j < len(toks):
            t = toks[j][0]
            if t == "{":
                if depth > 0 and _is_lambda_start(toks[max(i, j - 40):j]):
                    j = body(j, owner + "::(lambda)")
                    continue
                depth += 1
            elif t == "}":
                depth -= 1
                if depth == 0:
                    return j + 1
            j += 1
        return j

    def scope(i, kind, names):
        head = []
        while i < len(toks):
            t = toks[i][0]
            if t == ";":
                if head:
                    declarations.append(Declaration(kind, names, head))
                head = []
                i += 1
            elif t == "}":
                if head:
                    declarations.append(Declaration(kind, names, head))
                return i + 1
            elif t in ("public", "private", "protected") and i + 1 < len(toks) and toks[i + 1][0] == ":":
                head = []
                i += 2
            elif t != "{":
                head.append(toks[i])
                i += 1
            else:
                words = [w for w, _ in head]
                if "namespace" in words or words == ["extern", '""']:
                    named = [w for w in words[words.index("namespace") + 1:] if w not in ("::", "inline")] \
                        if "namespace" in words else []
                    unnamed = "namespace" in words and not named
                    i = scope(i + 1, "anonymous" if unnamed else kind, names)
                    head = []
                    continue
                cls = _class_name(head)
                if cls is not None:
                    i = scope(i + 1, "class", names + [cls])
                    head = head + [("{}", toks[i - 1][1])]
                    continue
                what = _function_kind(head)
                if what == "function" or (_paren_depth(head) > 0 and _is_lambda_start(head)):
                    i = body(i, _function_name(head, names if kind == "class" else []))
                    if _paren_depth(head) > 0:
                        head = head + [("{}", toks[i - 1][1])]
                    else:
                        head = []
                    continue
                i = initializer(i, "::".join((names if kind == "class" else []) + [declared_name(head)]))
                head = head + [("{}", toks[i - 1][1])]
        if head:
            declarations.append(Declaration(kind, names, head))
        return i

    i = 0
    while i < len(toks):
        i = scope(i, "namespace", [])  # a stray closing brace ends the top scope; go on
    return functions, declarations


class StaticVariable:
    """A variable of static or thread storage: at namespace scope, a static
    data member of a class, or a static or thread_local one in a function."""

    def __init__(self, name, line, where, words):
        self.name, self.line, self.where, self.words = name, line, where, words

    def is_thread_local(self):
        return "thread_local" in self.words

    def is_const(self):
        """Constant once initialised: constexpr, or const on the variable
        itself (after the last * of a pointer). A reference cannot be
        reseated and counts as constant."""
        words = _without_template_arguments(self.words)
        if "constexpr" in words:
            return True
        stars = [i for i, w in enumerate(words) if w in ("*", "&", "&&")]
        if stars:
            return words[stars[-1]] in ("&", "&&") or "const" in words[stars[-1] + 1:]
        return "const" in words


def _without_template_arguments(words):
    out, depth = [], 0
    for w in words:
        if w == "<":
            depth += 1
        elif w == ">" and depth:
            depth -= 1
        elif depth == 0:
            out.append(w)
    return out


NOT_VARIABLES = {"using", "typedef", "friend", "static_assert", "template", "namespace", "extern",
                 "concept", "operator", "return", "goto", "break", "continue", "case", "default"}


def _declarators(head, block_static=False):
    """(name, line, decl-specifier words) of each variable a declaration
    statement defines; nothing for a function, type or alias declaration.
    `block_static`: a static or thread_local statement in a function body,
    which never declares a function, so "name(...)" there initialises."""
    words = [t for t, _ in head]
    if not words or NOT_VARIABLES & set(words):
        return []
    if words[0] == "template":
        return []
    if "{}" in words and set(CLASS_KEYS) & set(words[:words.index("{}")]):
        # A class defined in the statement: the variables, if any, follow its body.
        body = words.index("{}")
        rest = head[body + 1:]
        names = [(t, line) for t, line in rest if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
        if not names or "=" in [t for t, _ in rest[:1]]:
            return []
        before = words[:body]
        specifiers = before[:min(before.index(k) for k in CLASS_KEYS if k in before)]
        eq = [t for t, _ in rest].index("=") if "=" in [t for t, _ in rest] else len(rest)
        return [(names[-1][0] if eq == len(rest) else declared_name(rest), names[0][1],
                 specifiers + ["(class)"] + [t for t, _ in rest[:eq]][:-1])]
    # The part before the initializer of the first declarator.
    depth, angles, end = 0, 0, len(head)
    for i, t in enumerate(words):
        if t == "<":
            angles += 1
        elif t == ">" and angles:
            angles -= 1
        elif t in "([":
            if t == "(" and depth == 0 and angles == 0 and i and words[i - 1] not in NOT_NAMES \
                    and re.match(r"[A-Za-z_]\w*$", words[i - 1]) and "=" not in words[:i]:
                # name( after a type: a function declaration unless the
                # parentheses hold an initializer (a literal or a nested call
                # is beyond this check; those are written with = or {} here).
                if not block_static and _is_parameter_list(head, i):
                    return []
                end = i
                break
            depth += 1
        elif t in ")]":
            depth -= 1
        elif depth == 0 and t in ("=", "{}"):
            end = i
            break
    decl = [(t, line) for t, line in head[:end]]
    decl = [x for x in decl if x[0] not in ("[[", "]]")]
    names = [(i, t, line) for i, (t, line) in enumerate(decl)
             if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
    if not names or (len(names) == 1 and not any(w in ("*", "&") for w, _ in decl)
                     and not any(w in BUILTIN_TYPES or w == "auto" for w, _ in decl)
                     and not any(w in STORAGE for w, _ in decl)):
        return []  # a lone name: a macro call or an expression, not a declaration
    i, name, line = names[-1]
    if i + 1 < len(decl) and decl[i + 1][0] == "::":
        return []
    if any(t in CLASS_KEYS for t, _ in decl):
        return []  # a type declared alone: struct X; enum class E : int;
    words = [t for t, _ in decl[:i]]
    if not words:
        return []
    return [(name, line, words)]


def _is_parameter_list(head, i):
    """Whether head[i], a '(', opens a parameter list rather than an
    initializer: empty, or starting with a type-looking word."""
    nxt = head[i + 1][0] if i + 1 < len(head) else ")"
    if nxt == ")":
        return True
    if nxt in KEYWORDS or nxt in BUILTIN_TYPES or nxt in ("const", "std", "::"):
        return nxt not in ("true", "false", "nullptr", "this", "sizeof")
    return bool(re.match(r"[A-Z_]\w*$|[a-z]\w*$", nxt)) and not re.match(r'""|\d', nxt) \
        and i + 2 < len(head) and head[i + 2][0] not in (",", ")")


STORAGE = {"static", "thread_local", "inline", "constinit", "mutable", "extern"}
BUILTIN_TYPES = {"int", "bool", "char", "float", "double", "long", "short", "unsigned", "signed",
                 "void", "auto", "size_t", "wchar_t", "char8_t", "char16_t", "char32_t"}
KEYWORDS = STORAGE | BUILTIN_TYPES | {"const", "constexpr", "volatile", "struct", "class", "union",
                                     "enum", "typename", "true", "false", "nullptr", "this", "sizeof",
                                     "new", "delete", "decltype", "noexcept", "alignas", "final",
                                     "override", "virtual", "explicit", "register"}


def static_variables(toks):
    """Every variable of static or thread storage a token list defines or
    declares: at namespace scope (extern declarations left out), static data
    members in class bodies, and static or thread_local ones in function
    bodies."""
    functions, declarations = structure(toks)
    found = []
    for d in declarations:
        words = [t for t, _ in d.head]
        if d.kind == "class" and not ({"static", "thread_local"} & set(words)):
            continue  # an ordinary data member
        for name, line, specifiers in _declarators(d.head):
            found.append(StaticVariable(name, line, d.kind, specifiers))
    for f in functions:
        i = f.first + 1
        while i < f.last:
            t = toks[i][0]
            if t in ("static", "thread_local") and toks[i - 1][0] in ("{", ";", "}", ":", ")"):
                head, depth, j = [], 0, i
                while j < f.last:
                    x = toks[j][0]
                    if depth == 0 and x in (";", "{"):
                        break
                    depth += {"(": 1, ")": -1}.get(x, 0)
                    head.append(toks[j])
                    j += 1
                if j < f.last and toks[j][0] == "{":
                    head.append(("{}", toks[j][1]))
                for name, line, specifiers in _declarators(head, block_static=True):
                    found.append(StaticVariable(name, line, "function", specifiers))
                i = j
            i += 1
    return found
