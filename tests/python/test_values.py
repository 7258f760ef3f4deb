"""kalvex.read, kalvex.standard_values and kalvex.engineering: the readings,
standard values and engineering texts of the core, as kalvex-calc --strict
and --standard give them."""

import math

import kalvex
import pytest

from conftest import calc_csv, calc_error
from test_calculate import FORMS, rows_of


@pytest.mark.parametrize(
    "form, name, text, number, whole, suggestion",
    [
        pytest.param(145, "R", "2,5", 2.0, False, "2.5", id="decimal comma"),
        pytest.param(145, "R", "4k7", 4.0, False, "4700", id="prefix as the point"),
        pytest.param(145, "R", "1,000", 1.0, False, None, id="maybe a thousands separator"),
        pytest.param(145, "R", "abc", 0.0, False, None, id="no number"),
        pytest.param(145, "R", "  7 ", 7.0, True, None, id="blanks around a number"),
        pytest.param(145, "R", "", 0.0, True, None, id="empty"),
        pytest.param(145, "R", "1e400", math.inf, True, None, id="beyond the doubles"),
        pytest.param(142, "D", "5 mm", 5.0, False, "0.5", id="a unit of the field, in cm"),
        pytest.param(144, "L", "100nF", 100.0, False, None, id="a unit of another quantity"),
        pytest.param(145, "R", b"2,5", 2.0, False, "2.5", id="bytes"),
    ],
)
def test_read_tells_how_a_field_reads_a_text(form, name, text, number, whole, suggestion):
    reading = kalvex.read(form, name, text)
    assert (reading.number, reading.whole, reading.suggestion) == (number, whole, suggestion)
    if whole:
        assert reading.description == ""
    else:
        # kalvex-calc --strict says the same, and offers the same number.
        typed = text.decode() if isinstance(text, bytes) else text
        advice = reading.description + (f" Use {suggestion} instead." if suggestion else "")
        message = calc_error("--strict", form, f"{name}={typed}")
        assert message == f"input '{name}' is not a plain number: '{typed}'. {advice}"


@pytest.mark.parametrize(
    "call, cli",
    [
        pytest.param(lambda: kalvex.read(999, "R", "1"), ["999"], id="unknown form"),
        pytest.param(lambda: kalvex.read(145, "Q", "1"), ["145", "Q=1"], id="an output"),
        pytest.param(lambda: kalvex.read(145, "X", "1"), ["145", "X=1"], id="unknown name"),
    ],
)
def test_read_of_a_bad_field_raises_kalvex_calcs_message(call, cli):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == calc_error(*cli)


def test_read_takes_a_text_only():
    with pytest.raises(TypeError):
        kalvex.read(145, "R", 2.5)


# The forms whose outputs include the value of a part.
PART_FORMS = [179, 160, 152, 157, 190, 195]


@pytest.mark.parametrize("series", ["E6", "E12", "E24", "E48", "E96", "E192"])
def test_standard_values_are_kalvex_calcs(series):
    compared = 0
    for number in PART_FORMS:
        form = next(f for f in FORMS if f.number == number)
        rows = rows_of(form, 8, number)
        header = [field.name for field in form.inputs]
        texts = [[repr(r[n]) if isinstance(r[n], float) else r[n] for n in header] for r in rows]
        answers = calc_csv(number, header, texts, "--standard", series)
        for row, answer in zip(rows, answers):
            values = kalvex.calculate(number, **row).values
            for name, value in values.items():
                column = f"{name}_{series}"
                if column not in answer:
                    continue
                near = kalvex.standard_values(value, series)
                if answer[column] == "":
                    assert near is None, (row, name)
                else:
                    assert (near.nearest.text, near.nearest.deviation) == (
                        answer[column],
                        answer[column + "_deviation"],
                    ), (row, name)
                    compared += 1
    assert compared > 0  # the rows hold parts that have standard values


@pytest.mark.parametrize(
    "value, series, below, above, nearest",
    [
        pytest.param(7.95774712478302e-3, "E12", "6.8e-003", "8.2e-003", "8.2e-003", id="between two"),
        pytest.param(4.7e-9, "E12", "4.7e-009", "4.7e-009", "4.7e-009", id="a member"),
        pytest.param(1.55, "e6", "1.5", "2.2", "1.5", id="series in lower case"),
    ],
)
def test_standard_values_beside_a_value(value, series, below, above, nearest):
    near = kalvex.standard_values(value, series)
    assert (near.below.text, near.above.text, near.nearest.text) == (below, above, nearest)
    assert near.nearest.value == float(nearest)


@pytest.mark.parametrize("value", [0.0, -1.0, math.inf, math.nan])
def test_a_value_without_standard_values_has_none(value):
    assert kalvex.standard_values(value, "E24") is None


def test_an_unknown_series_raises():
    with pytest.raises(ValueError, match=r"^unknown series 'E7' \(E6, E12, E24, E48, E96 or E192\)$"):
        kalvex.standard_values(1.0, "E7")


@pytest.mark.parametrize(
    "value, unit, text",
    [
        pytest.param(0.00150778366574836, "F", "1.508 mF", id="farad"),
        pytest.param(0.167996883745419, "H", "168 mH", id="henry"),
        pytest.param(47000, "Ohms", "47 kΩ", id="the labels' ohms"),
        pytest.param(1234.5, "nH", "1.235 µH", id="a prefixed unit"),
        pytest.param(999.95e-6, "F", "1 mF", id="rounds half up into the next prefix"),
        pytest.param(0, "F", "0 F", id="zero"),
        pytest.param(-0.0022, "F", "-2.2 mF", id="negative"),
        pytest.param(1.5e-40, "F", "1.5e-40 F", id="beyond the prefixes"),
        pytest.param(math.inf, "F", "", id="infinity"),
        pytest.param(math.nan, "Hz", "", id="NaN"),
    ],
)
def test_engineering_writes_the_readout(value, unit, text):
    assert kalvex.engineering(value, unit) == text


def test_an_unknown_unit_raises():
    with pytest.raises(ValueError, match=r"^unknown unit 'cm\^2'"):
        kalvex.engineering(1.0, "cm^2")
