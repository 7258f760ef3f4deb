"""kalvex.response and kalvex.netlist with kalvex-calc's options for
tolerances, Monte Carlo samples, built circuits and real parts: the same
columns bit for bit, the same marks' spreads, the same netlist, and the same
messages for a bad call."""

import csv
import io
import math
import threading

import kalvex
import numpy as np
import pytest

from conftest import calc_error, run_calc
from test_response import same_double

# kalvex-calc's options by the module's parameters.
OPTIONS = {
    "start": "--from",
    "stop": "--to",
    "points": "--points",
    "tolerance": "--tolerance",
    "monte_carlo": "--monte-carlo",
    "seed": "--seed",
    "built": "--built",
    "series": "--series",
    "q_l": "--q-l",
    "tan_c": "--tan-c",
    "source": "--source",
    "load": "--load",
}

# The columns of kalvex-calc response by the Response's attributes.
COLUMNS = {
    "frequency": "frequency",
    "dB": "db",
    "degrees": "degrees",
    "group delay": "group_delay",
    "corner_min_db": "corner_min_db",
    "corner_max_db": "corner_max_db",
    "mc_min_db": "mc_min_db",
    "mc_p5_db": "mc_p5_db",
    "mc_p95_db": "mc_p95_db",
    "mc_max_db": "mc_max_db",
}


def option_text(value):
    if isinstance(value, dict):
        return ",".join(f"{kind}={option_text(entry)}" for kind, entry in value.items())
    return value if isinstance(value, str) else repr(value)


def cli_arguments(inputs, options):
    arguments = [f"{name}={value}" for name, value in inputs.items()]
    for parameter, value in options.items():
        if parameter == "built":
            arguments += ["--built"] if value else []
        elif parameter != "mark_spreads":
            arguments += [OPTIONS[parameter], option_text(value)]
    return arguments


def calc_rows(command, form, inputs, options, *extra):
    status, text, error = run_calc(command, form, *cli_arguments(inputs, options), *extra)
    assert status == 0 and error == "", error
    rows = list(csv.reader(io.StringIO(text, newline="")))
    return rows[0], rows[1:]


R_C = {"R": "4.7e3", "f": "1e3"}
BAND = {"fc": "1000", "fl": "800", "Z": "50"}
PASS = {"fc": "1e6", "fl": "9e5", "Z": "75"}
DOUBLE = {"f1": "600", "fb": "1000", "R": "50"}
WIEN = {"fc": "1e3", "R1": "1e3", "R2": "2e3", "C1": "1e-7"}

# (form, inputs, options): corners alone, Monte Carlo samples of their own
# seeds, the built circuit, lossy parts and terminations of one's own.
CALLS = [
    pytest.param(162, R_C, {"tolerance": "R=1%,C=5%", "points": 50}, id="162 corners"),
    pytest.param(173, R_C, {"tolerance": {"R": 2, "C": "10%"}, "monte_carlo": 500, "points": 200}, id="173 Monte Carlo, a dict"),
    pytest.param(179, BAND, {"tolerance": {"C": 5, "L": 10.5}, "monte_carlo": 300, "seed": 7}, id="179 notch, seed 7"),
    pytest.param(189, PASS, {"built": True, "series": "E24", "tolerance": "C=5%", "monte_carlo": 100, "points": 300}, id="189 built"),
    pytest.param(167, DOUBLE, {"built": True, "q_l": 100, "tan_c": 0.001, "source": 50, "load": 75, "tolerance": "L=10%", "monte_carlo": 50, "seed": 2**64 - 1}, id="167 built, lossy, terminated"),
    pytest.param(185, WIEN, {"start": 10.0, "stop": 1e5, "points": 20, "tolerance": "R=1%,C=2%", "monte_carlo": 1000, "seed": 0}, id="185 own range, seed 0"),
    pytest.param(179, BAND, {"q_l": 50, "source": 0, "load": 100.0}, id="179 lossy, no tolerance"),
    pytest.param(162, R_C, {"built": True, "points": 1, "start": 1e3}, id="162 built, one point"),
]


@pytest.mark.parametrize("form, inputs, options", CALLS)
def test_the_columns_are_kalvex_calcs_csv(form, inputs, options):
    curve = kalvex.response(form, **options, **inputs)
    header, rows = calc_rows("response", form, inputs, options)
    names = [COLUMNS[name] for name in header]
    expected = ["frequency", "db", "degrees", "group_delay"]
    if "tolerance" in options:
        expected += ["corner_min_db", "corner_max_db"]
    if "monte_carlo" in options:
        expected += ["mc_min_db", "mc_p5_db", "mc_p95_db", "mc_max_db"]
    assert names == expected
    for name in set(COLUMNS.values()) - set(names):
        assert getattr(curve, name) is None, name
    assert curve.mark_spreads is None
    for column, name in enumerate(names):
        array = getattr(curve, name)
        assert array.dtype == np.float64 and array.shape == (len(rows),), name
        for i, row in enumerate(rows):
            assert same_double(array[i], row[column]), (name, i, row)


@pytest.mark.parametrize(
    "form, inputs, options",
    [
        pytest.param(173, R_C, {"tolerance": "R=1%,C=5%"}, id="173 corners"),
        pytest.param(179, BAND, {"tolerance": "C=5%,L=10%", "monte_carlo": 100, "points": 200}, id="179 Monte Carlo"),
        pytest.param(189, PASS, {"built": True, "tolerance": "L=2%", "monte_carlo": 30, "seed": 3, "points": 100}, id="189 built"),
    ],
)
def test_the_marks_spreads_are_kalvex_calcs(form, inputs, options):
    curve = kalvex.response(form, mark_spreads=True, **options, **inputs)
    header, rows = calc_rows("response", form, inputs, options, "--marks")
    assert len(curve.mark_spreads) == len(curve.marks) == len(rows)
    fields = list(kalvex.MarkSpread._fields)
    assert header[0] == "label" and set(header[5:]) <= set(fields)
    for spread, mark, row in zip(curve.mark_spreads, curve.marks, rows):
        assert spread.label == mark.label == row[0]
        for name, cell in zip(header[5:], row[5:]):
            assert same_double(getattr(spread, name), cell), (name, row)
        for name in set(fields[1:]) - set(header):
            assert getattr(spread, name) is None, name


def test_the_same_seed_gives_the_same_arrays_and_another_seed_another_sample():
    call = dict(tolerance="C=5%,L=5%", monte_carlo=200, points=300, **BAND)
    first, again = kalvex.response(179, seed=11, **call), kalvex.response(179, seed=11, **call)
    default, one = kalvex.response(179, **call), kalvex.response(179, seed=1, **call)
    other = kalvex.response(179, seed=12, **call)
    for name in ("corner_min_db", "corner_max_db", "mc_min_db", "mc_p5_db", "mc_p95_db", "mc_max_db"):
        assert getattr(first, name).tobytes() == getattr(again, name).tobytes(), name
        assert getattr(default, name).tobytes() == getattr(one, name).tobytes(), name
    for name in ("corner_min_db", "corner_max_db"):
        assert getattr(first, name).tobytes() == getattr(other, name).tobytes(), name
    for name in ("mc_min_db", "mc_p5_db", "mc_p95_db", "mc_max_db"):
        assert not np.array_equal(getattr(first, name), getattr(other, name)), name


@pytest.mark.parametrize(
    "form, inputs, options",
    [
        pytest.param(179, BAND, {"tolerance": "C=5%"}, id="179 corners"),
        pytest.param(189, PASS, {"built": True, "series": {"L": "E24", "C": "E6"}, "tolerance": "L=10%", "q_l": 80}, id="189 built, lossy"),
        pytest.param(167, DOUBLE, {"source": 50, "load": 75, "tan_c": 0.01}, id="167 terminations"),
        pytest.param(162, R_C, {"tolerance": {"R": 1, "C": 5}, "points": 2000}, id="162 more points than a curve needs"),
    ],
)
def test_the_netlist_is_kalvex_calcs(form, inputs, options):
    status, text, error = run_calc("netlist", form, *cli_arguments(inputs, options))
    assert status == 0 and error == "", error
    assert kalvex.netlist(form, **options, **inputs) == text


def as_parameters(message, options):
    """kalvex-calc's message as the module gives it: its options named as
    the parameters, and a number it got written as Python writes it."""
    for parameter, option in OPTIONS.items():
        if message.startswith(option + " ") or message.endswith(" needs " + option):
            message = message.replace(option, parameter)
        message = message.replace(f"for {option} (", f"for {parameter} (")
    for value in options.values():
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            message = message.replace(f"got '{option_text(value)}'", f"got {value!r}")
    return message


@pytest.mark.parametrize(
    "command, form, inputs, options",
    [
        pytest.param("response", 179, BAND, {"tolerance": "C=0%"}, id="a tolerance of 0"),
        pytest.param("response", 179, BAND, {"tolerance": "C=100%"}, id="a tolerance of 100 %"),
        pytest.param("response", 179, BAND, {"tolerance": "L=-1%"}, id="a negative tolerance"),
        pytest.param("response", 179, BAND, {"tolerance": {"C": math.inf}}, id="an infinite tolerance"),
        pytest.param("response", 179, BAND, {"tolerance": {"C": "five"}}, id="a tolerance not a number"),
        pytest.param("response", 179, BAND, {"tolerance": "X=5%"}, id="a tolerance of an unknown kind"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%,c=1%"}, id="a kind twice"),
        pytest.param("response", 179, BAND, {"tolerance": "C5%"}, id="a tolerance without its kind"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%", "monte_carlo": 0}, id="no circuit to draw"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%", "monte_carlo": 10**6 + 1}, id="too many circuits"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%", "monte_carlo": 5, "seed": -1}, id="a negative seed"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%", "monte_carlo": 5, "seed": 2**64}, id="too large a seed"),
        pytest.param("response", 179, BAND, {"monte_carlo": 5}, id="a sample without a tolerance"),
        pytest.param("response", 179, BAND, {"tolerance": "C=5%", "seed": 5}, id="a seed without a sample"),
        pytest.param("response", 179, BAND, {"series": "E24"}, id="a series without built"),
        pytest.param("response", 179, BAND, {"built": True, "series": "E25"}, id="an unknown series"),
        pytest.param("response", 179, BAND, {"q_l": 0}, id="a Q of 0"),
        pytest.param("response", 179, BAND, {"q_l": -10.0}, id="a negative Q"),
        pytest.param("response", 179, BAND, {"tan_c": -0.001}, id="a negative loss tangent"),
        pytest.param("response", 179, BAND, {"source": -50}, id="a negative source"),
        pytest.param("response", 179, BAND, {"load": 0}, id="a load of 0"),
        pytest.param("response", 179, BAND, {"load": math.inf}, id="an infinite load"),
        pytest.param("response", 157, {"L": "1e-4", "C": "1e-6"}, {"built": True}, id="built, a form without parts"),
        pytest.param("response", 158, {"L": "1e-3", "f": "5e3"}, {"built": True, "tolerance": "C=5%", "start": 1.0, "stop": 2.0, "points": 1}, id="built, two frequencies and one point"),
        pytest.param("netlist", 179, BAND, {"tolerance": "C=0%"}, id="netlist, a tolerance of 0"),
        pytest.param("netlist", 157, {"L": "1e-4", "C": "1e-6"}, {"built": True}, id="netlist, built, a form without parts"),
        pytest.param("netlist", 179, BAND, {"series": {"L": "E12"}}, id="netlist, a series without built"),
    ],
)
def test_bad_calls_raise_kalvex_calcs_message(command, form, inputs, options):
    call = kalvex.response if command == "response" else kalvex.netlist
    with pytest.raises(ValueError) as raised:
        call(form, **options, **inputs)
    expected = calc_error(command, form, *cli_arguments(inputs, options))
    assert str(raised.value) == as_parameters(expected, options)


@pytest.mark.parametrize(
    "options, message",
    [
        pytest.param({"tolerance": 5}, "tolerance takes a str or a dict of per cents, not int", id="a tolerance not a text"),
        pytest.param({"tolerance": {"C": None}}, "tolerance takes per cents, not NoneType", id="a per cent of None"),
        pytest.param({"tolerance": {"C": True}}, "tolerance takes per cents, not bool", id="a per cent of True"),
        pytest.param({"tolerance": "C=5%", "monte_carlo": 2.5}, "monte_carlo takes a whole number, not float", id="a fraction of circuits"),
        pytest.param({"tolerance": "C=5%", "monte_carlo": 5, "seed": "1"}, "seed takes a whole number, not str", id="a seed as a text"),
        pytest.param({"built": 1}, "built takes True or False, not int", id="built as a number"),
        pytest.param({"q_l": "100"}, "q_l takes a number, not str", id="a Q as a text"),
        pytest.param({"load": None, "source": False}, "source takes a number, not bool", id="a source of False"),
        pytest.param({"tolerance": "C=5%", "mark_spreads": "yes"}, "mark_spreads takes True or False, not str", id="mark_spreads as a text"),
    ],
)
def test_options_of_a_wrong_type_raise(options, message):
    with pytest.raises(TypeError) as raised:
        kalvex.response(179, **options, **BAND)
    assert str(raised.value) == message


def test_the_marks_spreads_need_a_tolerance():
    with pytest.raises(ValueError) as raised:
        kalvex.response(179, mark_spreads=True, **BAND)
    assert str(raised.value) == "mark_spreads needs tolerance"


def test_builds_and_samples_from_eight_threads_at_once_are_those_of_one():
    # Eight bands of form 179, each with a sample of its own, and eight
    # double filters of form 167 to build.
    bands = [dict(fc=1000.0 * (i + 1), fl=700.0 * (i + 1) + 10 * i, Z=50 + i) for i in range(8)]
    doubles = [dict(f1=600 + 10 * i, fb=1000 + 7 * i, R=50 + i) for i in range(8)]
    options = dict(tolerance="C=5%,L=10%", monte_carlo=200, seed=5, q_l=60, points=400)

    def compute(i):
        return kalvex.response(179, **options, **bands[i]), kalvex.build(167, **doubles[i])

    alone = [compute(i) for i in range(8)]
    together = [None] * 8
    start = threading.Barrier(8)

    def run(i):
        start.wait()
        together[i] = compute(i)

    workers = [threading.Thread(target=run, args=(i,)) for i in range(8)]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    for i, ((curve, built), (other_curve, other_built)) in enumerate(zip(alone, together)):
        for name in ("db", "corner_min_db", "corner_max_db", "mc_min_db", "mc_p5_db", "mc_p95_db", "mc_max_db"):
            assert getattr(curve, name).tobytes() == getattr(other_curve, name).tobytes(), (i, name)
        assert built == other_built, i
