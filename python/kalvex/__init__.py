"""Kalvex's 57 forms, response curves and standard values, from Python.

The forms compute exactly as the desktop program and kalvex-calc do, on the
same core, and give the very texts a form shows:

>>> import kalvex
>>> kalvex.calculate(142, D=1, l=2, N=10).texts
{'L': '246.740111875937'}

help(kalvex.calculate) and the other functions' help say more.
"""

from kalvex._kalvex import (
    DEFAULT_POINTS,
    MAX_POINTS,
    Built,
    BuiltRow,
    Field,
    Form,
    Mark,
    MarkSpread,
    Reading,
    Response,
    Result,
    StandardValue,
    StandardValues,
    __version__,
    build,
    calculate,
    calculate_many,
    engineering,
    forms,
    netlist,
    read,
    response,
    standard_values,
)

__all__ = [
    "DEFAULT_POINTS",
    "MAX_POINTS",
    "Built",
    "BuiltRow",
    "Field",
    "Form",
    "Mark",
    "MarkSpread",
    "Reading",
    "Response",
    "Result",
    "StandardValue",
    "StandardValues",
    "build",
    "calculate",
    "calculate_many",
    "engineering",
    "forms",
    "netlist",
    "read",
    "response",
    "standard_values",
]
