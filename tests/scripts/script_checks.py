"""What the tests of the check scripts share: loading a script of scripts/
by its file name, and running it with an allow-list written to a temporary
file."""
import contextlib
import importlib.util
import io
import os
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load(file):
    """The module of scripts/<file>."""
    spec = importlib.util.spec_from_file_location(file.replace("-", "_").removesuffix(".py"),
                                                  os.path.join(ROOT, "scripts", file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def data(folder):
    return os.path.join(ROOT, "tests", "data", folder)


def run(check, allow_text=None):
    """Calls check(path of the allow-list, or None without allow_text) and
    returns its exit code, its printed lines and the list after the run."""
    out = io.StringIO()
    with tempfile.TemporaryDirectory() as folder:
        allow, after = None, None
        if allow_text is not None:
            allow = os.path.join(folder, "allowed.txt")
            with open(allow, "w", encoding="utf-8") as f:
                f.write(allow_text)
        with contextlib.redirect_stdout(out):
            code = check(allow)
        if allow:
            with open(allow, encoding="utf-8") as f:
                after = f.read()
    return code, out.getvalue().splitlines(), after
