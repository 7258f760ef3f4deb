"""kalvex.calculate_many: every row as calculate computes it, the inputs
broadcast as numpy broadcasts, and the same from several threads at once."""

import math
import threading

import kalvex
import numpy as np
import pytest

from test_calculate import FORMS, rows_of


def same_value(a, b):
    # The same double: NaNs by their bits, zeros by their sign.
    return np.float64(a).tobytes() == np.float64(b).tobytes()


def assert_rows_are_calculations(form, columns, many, texts=False):
    """Each row of `many` equals calculate on that row of `columns`."""
    shape = np.broadcast_shapes(*(np.shape(v) for v in columns.values()))
    flat = {name: np.broadcast_to(np.asarray(v, dtype=object), shape).reshape(-1) for name, v in columns.items()}
    assert many["warning"].shape == shape
    for row in range(math.prod(shape)):
        one = kalvex.calculate(form.number, **{name: v[row] for name, v in flat.items()})
        assert many["warning"].reshape(-1)[row] == (one.warning or ""), row
        for name, value in one.values.items():
            assert many[name].dtype == np.float64 and many[name].shape == shape
            assert same_value(many[name].reshape(-1)[row], value), (row, name)
            if texts:
                assert many["texts"][name].reshape(-1)[row] == one.texts[name], (row, name)


@pytest.mark.parametrize("form", FORMS, ids=lambda form: str(form.number))
def test_rows_of_every_form_are_its_calculations(form):
    rows = rows_of(form, 12, 1000 + form.number)
    # Numbers in arrays of numbers, texts in arrays of texts, as they came.
    columns = {}
    for field in form.inputs:
        column = [row[field.name] for row in rows]
        numbers = all(isinstance(v, float) for v in column)
        columns[field.name] = np.array(column, dtype=float if numbers else object)
    many = kalvex.calculate_many(form.number, texts=True, **columns)
    assert_rows_are_calculations(form, columns, many, texts=True)


def form(number):
    return next(f for f in FORMS if f.number == number)


@pytest.mark.parametrize(
    "number, columns",
    [
        pytest.param(179, {"fc": np.array([1e4, 1e4]), "fl": ["8000", "12000"], "Z": 50}, id="a warning"),
        pytest.param(145, {"XL": ["", "1", "", "abc"], "R": ["", "", "0", "2"]}, id="empty inputs, NaN and inf"),
        pytest.param(145, {}, id="no input at all"),
        pytest.param(145, {"XL": np.array([1, 2, 3], dtype=np.int32), "R": 2}, id="ints"),
        pytest.param(145, {"XL": np.array([b"4k7", b"2,5"]), "R": np.array(["1", "µ"])}, id="bytes and str arrays"),
        pytest.param(145, {"XL": [0.1, "0.1", b"0.1", 7], "R": 3}, id="a sequence of mixed values"),
        pytest.param(145, {"XL": np.arange(6.0).reshape(2, 3), "R": np.array([[1.0], [2.0]])}, id="broadcast in two dimensions"),
        pytest.param(145, {"XL": np.arange(6.0)[::2], "R": np.float32(0.3)}, id="strided and float32"),
        pytest.param(145, {"XL": np.array(["1", "2"], dtype=">U1"), "R": "1"}, id="big-endian str"),
        pytest.param(145, {"XL": np.zeros(0), "R": 1}, id="no rows"),
    ],
)
def test_rows_are_calculations(number, columns):
    many = kalvex.calculate_many(number, texts=True, **columns)
    assert_rows_are_calculations(form(number), columns, many, texts=True)


def test_the_answer_holds_the_outputs_the_warning_and_the_texts():
    many = kalvex.calculate_many(179, fc=1e4, fl=[8e3, 12e3], Z=50)
    assert list(many) == ["fu", "B", "L1", "L2", "C1", "C2", "warning"]
    assert "texts" in kalvex.calculate_many(179, fc=1e4, fl=8e3, Z=50, texts=True)
    # Single values make one row without a shape.
    assert kalvex.calculate_many(142, D=1, l=2, N=10)["L"].shape == ()


@pytest.mark.parametrize(
    "inputs, error, message",
    [
        pytest.param({"XL": [1.0, math.nan]}, ValueError, "input 'XL' at row 1 is not a finite number: nan", id="NaN in an array"),
        pytest.param({"XL": np.array([math.inf])}, ValueError, "input 'XL' is not a finite number: inf", id="one infinity"),
        pytest.param({"XL": ["1", math.inf]}, ValueError, "input 'XL' at row 1 is not a finite number: inf", id="infinity in a sequence"),
        pytest.param({"XL": np.array([True])}, TypeError, "input 'XL' must hold texts or real numbers, not an array of bool", id="bools"),
        pytest.param({"XL": [1, None]}, TypeError, "input 'XL' at row 1 must be a str, bytes or a real number, not NoneType", id="None"),
        pytest.param({"XL": [1, 2, 3], "R": [1, 2]}, ValueError, "the inputs do not broadcast together: XL (3,), R (2,)", id="shapes"),
        pytest.param({"Q": [1]}, ValueError, "'Q' is an output of form 145, not an input", id="an output"),
        pytest.param({"XL": np.array(["1", "\ud800"])}, ValueError, "input 'XL' at row 1 holds a surrogate", id="a lone surrogate"),
    ],
)
def test_bad_calls_raise(inputs, error, message):
    with pytest.raises(error) as raised:
        kalvex.calculate_many(145, **inputs)
    assert str(raised.value).startswith(message)


def test_rows_from_eight_threads_at_once_are_the_rows_of_one():
    # Half the rows warn, so that every thread's warnings must stay its own.
    rng = np.random.default_rng(179)
    threads = 8
    fc = rng.uniform(1e3, 1e5, size=(threads, 20000))
    fl = fc * rng.uniform(0.5, 1.5, size=fc.shape)
    alone = [kalvex.calculate_many(179, fc=fc[i], fl=fl[i], Z=50, texts=True) for i in range(threads)]
    assert 0 < np.count_nonzero(alone[0]["warning"]) < fc.shape[1]

    together = [None] * threads
    start = threading.Barrier(threads)

    def run(i):
        start.wait()
        together[i] = kalvex.calculate_many(179, fc=fc[i], fl=fl[i], Z=50, texts=True)

    workers = [threading.Thread(target=run, args=(i,)) for i in range(threads)]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    for i in range(threads):
        assert np.array_equal(together[i]["warning"], alone[i]["warning"]), i
        for name in ["fu", "B", "L1", "L2", "C1", "C2"]:
            assert together[i][name].tobytes() == alone[i][name].tobytes(), (i, name)
            assert np.array_equal(together[i]["texts"][name], alone[i]["texts"][name]), (i, name)
