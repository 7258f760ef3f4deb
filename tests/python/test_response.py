"""kalvex.response and kalvex.netlist against kalvex-calc response and
netlist: the same curve, marks and circuit for the same call."""

import csv
import io
import math
import threading

import kalvex
import numpy as np
import pytest

from conftest import calc_error, run_calc


def same_double(value, cell):
    """A CSV cell of kalvex-calc's as the double the module gives: the same
    bits, zeros by their sign; an empty cell or a NaN text for a NaN."""
    if cell == "" or "nan" in cell:
        return math.isnan(value)
    return np.float64(float(cell)).tobytes() == np.float64(value).tobytes()


def cli_arguments(inputs, start=None, stop=None, points=None):
    arguments = [f"{name}={value}" for name, value in inputs.items()]
    for option, value in (("--from", start), ("--to", stop), ("--points", points)):
        if value is not None:
            arguments += [option, repr(value)]
    return arguments


# (form, inputs, start, stop, points): every family, the default range and
# ranges of one's own, a notch, a peak, and one point.
CALLS = [
    pytest.param(157, {"L": 1e-4, "C": 1e-6}, None, None, None, id="157 highpass"),
    pytest.param(168, {"L": 1e-4, "C": 1e-6}, 1e3, 1e6, 4, id="168 lowpass, own range"),
    pytest.param(161, {"R": "1000", "C": "1e-7"}, None, None, 17, id="161 R-C"),
    pytest.param(178, {"f1": 3000, "fb": 1000, "R": 50}, None, None, None, id="178 doublefilter"),
    pytest.param(179, {"fc": 1000, "fl": 800, "Z": 50}, None, None, None, id="179 bandfilter, notch"),
    pytest.param(179, {"fc": 1000, "fl": 800, "Z": 50}, 1000.0, None, 1, id="179 one point"),
    pytest.param(189, {"fc": 10000, "fl": 8000, "Z": 50}, None, 2e5, 300, id="189 bandpass, peak"),
    pytest.param(194, {"R1": 1000, "R2": "2,2e3", "C1": 1e-7, "C2": 2e-7}, None, None, None, id="194 R-C bandpass"),
    pytest.param(185, {"fc": -1e3, "R1": 1e3, "R2": 2e3, "C1": 1e-7}, 10.0, 1e5, 20, id="185 without frequencies, own range"),
]


@pytest.mark.parametrize("form, inputs, start, stop, points", CALLS)
def test_the_curve_is_kalvex_calcs_csv(form, inputs, start, stop, points):
    curve = kalvex.response(form, start=start, stop=stop, points=points, **inputs)
    status, text, error = run_calc("response", form, *cli_arguments(inputs, start, stop, points))
    assert status == 0
    assert (curve.warning or "") == error.removeprefix("warning: ").rstrip("\n").replace("\\n", "\n")
    rows = list(csv.reader(io.StringIO(text, newline="")))
    assert len(rows[0]) == 4
    columns = [curve.frequency, curve.db, curve.degrees, curve.group_delay]
    assert [len(c) for c in columns] == [len(rows) - 1] * 4
    for i, row in enumerate(rows[1:]):
        for column, cell in zip(columns, row):
            assert column.dtype == np.float64
            assert same_double(column[i], cell), (i, row)


@pytest.mark.parametrize("form, inputs, start, stop, points", CALLS)
def test_the_marks_are_kalvex_calcs(form, inputs, start, stop, points):
    curve = kalvex.response(form, start=start, stop=stop, points=points, **inputs)
    status, text, _ = run_calc("response", form, *cli_arguments(inputs, start, stop, points), "--marks")
    assert status == 0
    rows = list(csv.reader(io.StringIO(text, newline="")))[1:]
    assert len(curve.marks) == len(rows)
    for mark, row in zip(curve.marks, rows):
        assert mark.label == row[0]
        assert all(same_double(value, cell) for value, cell in zip(mark[1:], row[1:])), row


@pytest.mark.parametrize("form, inputs, start, stop, points", CALLS)
def test_the_netlist_is_kalvex_calcs(form, inputs, start, stop, points):
    status, text, _ = run_calc("netlist", form, *cli_arguments(inputs, start, stop, points))
    assert status == 0
    assert kalvex.netlist(form, start=start, stop=stop, points=points, **inputs) == text


def test_a_point_where_the_circuit_passes_nothing_is_kalvex_calcs():
    # At its notch this bandfilter's series arm resonates exactly: H is 0,
    # its dB -inf, its phase and group delay no number.
    inputs = {"fc": 16, "fl": 4, "Z": 4096}
    notch = kalvex.response(179, **inputs).marks[-1]
    assert notch.label == "notch"
    curve = kalvex.response(179, start=notch.frequency, points=1, **inputs)
    assert curve.db[0] == -math.inf and math.isnan(curve.degrees[0]) and math.isnan(curve.group_delay[0])
    status, text, _ = run_calc("response", 179, *cli_arguments(inputs, notch.frequency, None, 1))
    assert status == 0
    row = list(csv.reader(io.StringIO(text, newline="")))[1]
    columns = [curve.frequency, curve.db, curve.degrees, curve.group_delay]
    assert all(same_double(column[0], cell) for column, cell in zip(columns, row)), row


def test_the_response_names_its_circuit():
    curve = kalvex.response(189, fc=10000, fl=8000, Z=50)
    assert curve.family == "L-C bandpass"
    assert len(curve.frequency) == kalvex.DEFAULT_POINTS


@pytest.mark.parametrize(
    "call, cli",
    [
        pytest.param(lambda: kalvex.response(142, D=1), ["response", "142", "D=1"], id="a form without a curve"),
        pytest.param(lambda: kalvex.response(157), ["response", "157"], id="no results to build from"),
        pytest.param(lambda: kalvex.netlist(157, X=1), ["netlist", "157", "X=1"], id="unknown name"),
        pytest.param(lambda: kalvex.response(157, L=-1, C=1), ["response", "157", "L=-1", "C=1"], id="a negative part"),
        pytest.param(lambda: kalvex.response(1000), ["response", "1000"], id="unknown form"),
    ],
)
def test_bad_calls_raise_kalvex_calcs_message(call, cli):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == calc_error(*cli)


@pytest.mark.parametrize(
    "arguments, error, message",
    [
        pytest.param({"start": -1}, ValueError, "start takes a frequency in Hz above 0, got -1", id="negative start"),
        pytest.param({"stop": math.inf}, ValueError, "stop takes a frequency in Hz above 0, got inf", id="infinite stop"),
        pytest.param({"stop": "1e3"}, TypeError, "stop takes a frequency in Hz, not str", id="a text"),
        pytest.param({"points": 0}, ValueError, "points takes a whole number from 1 to 1000000, got 0", id="no points"),
        pytest.param({"points": 2.5}, TypeError, "points takes a whole number, not float", id="a fraction"),
        pytest.param({"start": 1e5, "stop": 1e3}, ValueError, "form 168 has no curve: ", id="start above stop"),
    ],
)
def test_bad_ranges_raise(arguments, error, message):
    with pytest.raises(error) as raised:
        kalvex.response(168, L=1e-4, C=1e-6, **arguments)
    assert str(raised.value).startswith(message)


def test_a_form_without_frequencies_needs_a_range():
    with pytest.raises(ValueError) as raised:
        kalvex.netlist(185, fc=-1e3, R1=1e3, R2=2e3, C1=1e-7)
    expected = calc_error("netlist", "185", "fc=-1e3", "R1=1e3", "R2=2e3", "C1=1e-7")
    # kalvex-calc asks for its options, the module for its parameters.
    assert expected.endswith("; give --from and --to")
    assert str(raised.value) == expected.replace("--from and --to", "start and stop")


def test_curves_from_eight_threads_at_once_are_the_curves_of_one():
    # Eight bands of form 179, each a curve of its own.
    calls = [{"fc": 1000.0 * (i + 1), "fl": 700.0 * (i + 1) + 10 * i, "Z": 50 + i} for i in range(8)]
    alone = [kalvex.response(179, points=20000, **inputs) for inputs in calls]
    together = [None] * len(calls)
    start = threading.Barrier(len(calls))

    def run(i):
        start.wait()
        together[i] = kalvex.response(179, points=20000, **calls[i])

    workers = [threading.Thread(target=run, args=(i,)) for i in range(len(calls))]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    for i, (one, other) in enumerate(zip(alone, together)):
        for name in ("frequency", "db", "degrees", "group_delay"):
            assert getattr(one, name).tobytes() == getattr(other, name).tobytes(), (i, name)
        assert [mark.label for mark in one.marks] == [mark.label for mark in other.marks], i
        assert np.array([m[1:] for m in one.marks]).tobytes() == np.array([m[1:] for m in other.marks]).tobytes(), i
        assert one.warning == other.warning, i
