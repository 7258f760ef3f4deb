"""The examples in the module's help and in its type stubs run as they
stand, and every public name has its help."""

import ast
import doctest
import inspect
import pathlib

import kalvex
import kalvex._kalvex
import pytest

FLAGS = doctest.NORMALIZE_WHITESPACE | doctest.ELLIPSIS


def run_examples(docstring, name):
    test = doctest.DocTestParser().get_doctest(docstring, {"kalvex": kalvex}, name, name, 0)
    assert test.examples, f"{name} shows no example"
    runner = doctest.DocTestRunner(optionflags=FLAGS)
    runner.run(test)
    assert runner.summarize(verbose=False).failed == 0, name


FUNCTIONS = ["forms", "calculate", "calculate_many", "read", "standard_values", "engineering", "response", "netlist", "build"]


@pytest.mark.parametrize("name", FUNCTIONS)
def test_each_function_shows_an_example_that_runs(name):
    run_examples(inspect.getdoc(getattr(kalvex, name)), name)


def test_the_package_shows_an_example_that_runs():
    run_examples(kalvex.__doc__, "kalvex")
    run_examples(kalvex._kalvex.__doc__, "kalvex._kalvex")


def test_every_public_name_has_help():
    for name in kalvex.__all__:
        assert inspect.getdoc(getattr(kalvex, name)), name


def stub_text():
    return pathlib.Path(kalvex.__file__).with_name("__init__.pyi").read_text()


def test_the_stubs_declare_every_public_name():
    declared = set()
    for node in ast.parse(stub_text()).body:
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
            declared.add(node.name)
        elif isinstance(node, ast.AnnAssign):
            declared.add(node.target.id)
    assert set(kalvex.__all__) <= declared


def stub_docstrings():
    stubs = stub_text()
    functions = {}
    for block in stubs.split("\ndef ")[1:]:
        name = block.split("(", 1)[0]
        functions[name] = block.split('"""')[1]
    return functions


def test_the_stubs_declare_every_function_with_an_example_that_runs():
    functions = stub_docstrings()
    assert sorted(functions) == sorted(FUNCTIONS)
    for name, docstring in functions.items():
        run_examples(inspect.cleandoc(docstring), f"stub of {name}")


def test_the_readmes_example_runs():
    readme = (pathlib.Path(__file__).resolve().parents[2] / "README.md").read_text()
    section = readme.split("## Kalvex from Python", 1)[1].split("\n## ", 1)[0]
    run_examples(section, "README")
