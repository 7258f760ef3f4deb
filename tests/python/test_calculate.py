"""kalvex.calculate against kalvex-calc: the same texts byte for byte, the
same warnings, and values that are the very doubles behind the texts."""

import math
import random

import kalvex
import numpy as np
import pytest

from conftest import calc_csv, calc_error, number_text

FORMS = kalvex.forms()

# Texts as users type them, beside plain numbers: read as the number they
# begin with, or as 0.
TYPED = ["", "  ", "0", "-1", "2,5", "4k7", "abc", " 7 ", "1e400", "-0", "1d3", "3.3.3"]


def random_input(rng):
    """A number (as a str or as a float) or a typed text."""
    choice = rng.random()
    if choice < 0.15:
        return rng.choice(TYPED)
    number = rng.choice([1, 1, 1, -1]) * 10 ** rng.uniform(-9, 6)
    if choice < 0.6:
        return number
    return rng.choice([f"{number:.6g}", f"{number:.17g}", repr(number)])


def rows_of(form, count, seed):
    rng = random.Random(seed)
    return [{field.name: random_input(rng) for field in form.inputs} for _ in range(count)]


def as_csv_text(value):
    # A float reaches the form as a text that reads back as the same double.
    return repr(value) if isinstance(value, float) else value


@pytest.mark.parametrize("form", FORMS, ids=lambda form: str(form.number))
def test_random_rows_give_kalvex_calcs_texts_and_warnings(form):
    rows = rows_of(form, 12, form.number)
    header = [field.name for field in form.inputs]
    answers = calc_csv(form.number, header, [[as_csv_text(r[n]) for n in header] for r in rows])
    for row, answer in zip(rows, answers):
        result = kalvex.calculate(form.number, **row)
        expected = {field.name: answer[field.name] for field in form.outputs}
        assert result.texts == expected, row
        assert result.warning == (answer["warning"] or None), row
        # Each value is the double the form wrote its text from.
        for name, value in result.values.items():
            assert number_text(value) == result.texts[name], (row, name, value)


def test_a_value_is_the_double_computed_not_the_text_read_back():
    result = kalvex.calculate(179, fc="10000", fl="8000", Z=50)
    assert result.texts["C1"] == calc_csv(179, ["fc", "fl", "Z"], [["10000", "8000", "50"]])[0]["C1"]
    assert result.texts["C1"] == "7.07355299980713e-007"
    assert result.values["C1"] == 7.073552999807127e-07
    assert result.values["C1"] != float("7.07355299980713e-007")
    assert number_text(result.values["C1"]) == result.texts["C1"]


def test_results_that_are_no_number_keep_their_value():
    # Empty inputs: 0 / 0 and x / 0.
    result = kalvex.calculate(145)
    assert result.texts == {"Q": "-1.#IND"}
    assert math.isnan(result.values["Q"]) and math.copysign(1, result.values["Q"]) < 0
    result = kalvex.calculate(145, XL=1)
    assert result.texts == {"Q": "1.#INF"} and result.values["Q"] == math.inf


@pytest.mark.parametrize(
    "value, text",
    [
        pytest.param(0.1, "0.1", id="float as its shortest text"),
        pytest.param(1e-7, "1e-07", id="small float"),
        pytest.param(123456789012345678, "123456789012345680", id="int beyond 2**53"),
        pytest.param(50, "50", id="int"),
        pytest.param(-0.0, "-0", id="negative zero"),
        pytest.param(np.float32(0.1), repr(float(np.float32(0.1))), id="numpy float32"),
        pytest.param(np.int64(7), "7", id="numpy int"),
        pytest.param("2,5", "2,5", id="str as typed"),
        pytest.param(" 12.5 mH", " 12.5 mH", id="str with a unit"),
        pytest.param(b"4k7", "4k7", id="bytes as typed"),
        pytest.param("µ5", "µ5", id="non-ASCII str"),
    ],
)
def test_an_input_types_the_text_kalvex_calc_types(value, text):
    # Form 145: Q = XL / R, so a reading shows in the result.
    expected = calc_csv(145, ["XL", "R"], [["1", text]])[0]["Q"]
    assert kalvex.calculate(145, XL=1, R=value).texts["Q"] == expected


def test_an_input_left_out_is_an_empty_field():
    assert kalvex.calculate(142, D=1, l=2).texts == kalvex.calculate(142, D=1, l=2, N="").texts
    assert kalvex.calculate(142, D=1, l=2).texts == {"L": "0."}


# Form 145's inputs: XL on control 1021, R on control 1024.
def test_an_input_may_be_named_by_its_control_id():
    expected = calc_csv(145, ["XL", "1024"], [["10", "4"]])[0]["Q"]
    assert kalvex.calculate(145, XL=10, **{"1024": 4}).texts == {"Q": expected}


@pytest.mark.parametrize(
    "call, cli",
    [
        pytest.param(lambda: kalvex.calculate(999), ["999"], id="unknown form"),
        pytest.param(lambda: kalvex.calculate("+142"), ["+142"], id="form with sign"),
        pytest.param(lambda: kalvex.calculate(142, X=1), ["142", "X=1"], id="unknown name"),
        pytest.param(lambda: kalvex.calculate(142, L=1), ["142", "L=1"], id="an output"),
        pytest.param(
            lambda: kalvex.calculate(142, **{"x" * 60: 1}), ["142", "x" * 60 + "=1"], id="long name"
        ),
    ],
)
def test_bad_calls_raise_kalvex_calcs_message(call, cli):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == calc_error(*cli)


def test_an_input_named_twice_is_kalvex_calcs_error():
    with pytest.raises(ValueError) as raised:
        kalvex.calculate(145, XL=1, **{"1021": 2})
    assert str(raised.value) == calc_error("145", "XL=1", "1021=2") == "input 'XL' given twice"


@pytest.mark.parametrize(
    "value, error, message",
    [
        pytest.param(math.inf, ValueError, "input 'R' is not a finite number: inf", id="inf"),
        pytest.param(-math.inf, ValueError, "input 'R' is not a finite number: -inf", id="-inf"),
        pytest.param(math.nan, ValueError, "input 'R' is not a finite number: nan", id="nan"),
        pytest.param(10**400, ValueError, "input 'R' is an integer beyond the doubles", id="huge"),
        pytest.param(True, TypeError, "input 'R' must be a str, bytes or a real number, not bool", id="bool"),
        pytest.param(None, TypeError, "input 'R' must be a str, bytes or a real number, not NoneType", id="None"),
        pytest.param(1j, TypeError, "input 'R' must be a str, bytes or a real number, not complex", id="complex"),
    ],
)
def test_a_value_that_is_no_text_nor_finite_number_raises(value, error, message):
    with pytest.raises(error) as raised:
        kalvex.calculate(145, XL=1, R=value)
    assert str(raised.value).startswith(message)


def test_the_form_is_an_int_or_its_digits():
    for form in ["142", np.int16(142)]:
        assert kalvex.calculate(form, D=1, l=2, N=10).texts == {"L": "246.740111875937"}
    for form in [142.0, True, None]:
        with pytest.raises(TypeError):
            kalvex.calculate(form)
