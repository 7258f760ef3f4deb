"""kalvex.build against kalvex-calc build: the same parts, the same values
achieved, the same texts, and the same messages for a bad call."""

import csv
import io
import math

import kalvex
import pytest

from conftest import calc_error, number_text, run_calc

# A row of each filter and band form that computes parts, of the values its
# family is made for.
ROWS = {
    158: {"L": "1e-3", "f": "5e3"},
    159: {"C": "1e-9", "f": "1e6"},
    160: {"Z": "50", "f": "1e7"},
    162: {"R": "4.7e3", "f": "1e3"},
    163: {"C": "1e-8", "f": "2e4"},
    165: {"L": "0.1", "f": "1e3"},
    166: {"R": "50", "f": "1e6"},
    167: {"f1": "600", "fb": "1000", "R": "50"},
    169: {"C": "1e-9", "f": "1e6"},
    170: {"L": "1e-3", "f": "5e3"},
    171: {"Z": "75", "f": "1e8"},
    173: {"R": "4.7e3", "f": "1e3"},
    174: {"C": "1e-8", "f": "2e4"},
    176: {"R": "50", "f": "1e6"},
    177: {"L": "0.1", "f": "1e3"},
    178: {"f1": "125", "fb": "100", "R": "50"},
    179: {"fc": "1000", "fl": "800", "Z": "50"},
    180: {"fu": "1250", "fl": "800", "L1": "3.5e-3"},
    181: {"fu": "1.1e7", "fl": "9e6", "L2": "1e-6"},
    182: {"fu": "2e5", "fl": "1e5", "C1": "1e-8"},
    183: {"fu": "3e9", "fl": "2e9", "C2": "1e-12"},
    185: {"fc": "1e3", "R1": "1e3", "R2": "2e3", "C1": "1e-7"},
    186: {"fc": "50", "R1": "1e5", "R2": "1e5", "C2": "3.3e-8"},
    187: {"fc": "1e5", "R2": "1e3", "C1": "1e-9", "C2": "2e-9"},
    188: {"fc": "1e4", "R1": "4.7e3", "C1": "1e-9", "C2": "1e-9"},
    189: {"fc": "1e6", "fl": "9e5", "Z": "75"},
    190: {"fu": "1250", "fl": "800", "L1": "0.0176"},
    191: {"fu": "1.1e7", "fl": "9e6", "L2": "1e-7"},
    192: {"fu": "2e5", "fl": "1e5", "C1": "1e-8"},
    193: {"fu": "3e9", "fl": "2e9", "C2": "1e-12"},
    195: {"fc": "1e3", "R1": "1e3", "R2": "2e3", "C1": "1e-7"},
    196: {"fc": "50", "R1": "1e5", "R2": "1e5", "C2": "3.3e-8"},
    197: {"fc": "1e5", "R2": "1e3", "C1": "1e-9", "C2": "2e-9"},
    198: {"fc": "1e4", "R1": "4.7e3", "C1": "1e-9", "C2": "1e-9"},
}

# The filter and band forms that compute no part, each with inputs it
# calculates.
NO_PARTS = {
    157: {"L": "1e-4", "C": "1e-6"},
    161: {"R": "1e3", "C": "1e-6"},
    164: {"R": "1e3", "L": "1e-3"},
    168: {"L": "1e-4", "C": "1e-6"},
    172: {"R": "1e3", "C": "1e-6"},
    175: {"R": "1e3", "L": "1e-3"},
    184: {"R1": "1e4", "R2": "1e4", "C1": "1e-8", "C2": "1e-8"},
    194: {"R1": "1e4", "R2": "1e4", "C1": "1e-8", "C2": "1e-8"},
}


def assignments(inputs):
    return [f"{name}={value}" for name, value in inputs.items()]


def calc_build(form, inputs, *options):
    status, text, error = run_calc("build", form, *assignments(inputs), *options)
    assert status == 0, error
    rows = list(csv.reader(io.StringIO(text, newline="")))
    assert rows[0] == ["kind", "name", "ideal", "built", "deviation_percent"]
    return rows[1:], error


def assert_is_kalvex_calcs(built, rows):
    assert [row.kind for row in built.parts] == ["part"] * len(built.parts)
    assert [row.kind for row in built.targets] == ["target"] * len(built.targets)
    ours = built.parts + built.targets
    # The texts as kalvex-calc writes them, byte for byte.
    assert [[r.kind, r.name, r.ideal_text, r.built_text, r.deviation_percent_text] for r in ours] == rows
    for row in ours:
        # Each number is the one its text was written from.
        assert number_text(row.ideal) == row.ideal_text, row
        if math.isnan(row.built):
            assert row.built_text == "" and row.deviation_percent_text == "" and math.isnan(row.deviation_percent), row
            continue
        assert number_text(row.built) == row.built_text, row
        assert row.deviation_percent == pytest.approx((row.built - row.ideal) / row.ideal * 100, rel=1e-12, abs=1e-12)
        assert abs(row.deviation_percent - float(row.deviation_percent_text)) <= 0.005 + 1e-9, row


@pytest.mark.parametrize("form", sorted(ROWS))
def test_the_build_is_kalvex_calcs(form):
    rows, error = calc_build(form, ROWS[form])
    built = kalvex.build(form, **ROWS[form])
    assert error == "" and built.warning is None
    assert built.parts, "a form that computes parts builds at least one"
    assert_is_kalvex_calcs(built, rows)


@pytest.mark.parametrize(
    "form, series, option",
    [
        pytest.param(169, "E6", "E6", id="one series for every kind"),
        pytest.param(167, {"L": "E24", "C": "E6"}, "L=E24,C=E6", id="a dict of some kinds"),
        pytest.param(197, {"L": "E12", "C": "E6", "R": "E96"}, "L=E12,C=E6,R=E96", id="a dict of every kind"),
        pytest.param(188, "R=E192,c=E48", "R=E192,c=E48", id="kalvex-calc's text"),
    ],
)
def test_the_series_are_kalvex_calcs(form, series, option):
    rows, _ = calc_build(form, ROWS[form], "--series", option)
    assert rows != calc_build(form, ROWS[form])[0], "the series changes the parts"
    assert_is_kalvex_calcs(kalvex.build(form, series=series, **ROWS[form]), rows)


def test_numbers_are_typed_as_texts_are():
    assert kalvex.build(167, f1=600, fb=1000.0, R=50) == kalvex.build(167, **ROWS[167])


@pytest.mark.parametrize("form", sorted(NO_PARTS))
def test_a_form_that_computes_no_part_raises_kalvex_calcs_message(form):
    with pytest.raises(ValueError) as raised:
        kalvex.build(form, **NO_PARTS[form])
    assert str(raised.value) == calc_error("build", form, *assignments(NO_PARTS[form]))
    assert "computes no part" in str(raised.value)


@pytest.mark.parametrize(
    "form, inputs, series, option",
    [
        pytest.param(142, {"D": "1"}, None, None, id="a form that designs no filter"),
        pytest.param(1000, {}, None, None, id="an unknown form"),
        pytest.param(179, {"X": "1"}, None, None, id="an unknown name"),
        pytest.param(158, {"L": "1e-3", "f": "-5"}, None, None, id="nothing to build for"),
        pytest.param(179, {"fc": "10000", "fl": "12000", "Z": "50"}, None, None, id="a negative part"),
        pytest.param(179, ROWS[179], "E13", "E13", id="an unknown series"),
        pytest.param(179, ROWS[179], {"L": "E7"}, "L=E7", id="an unknown series in a dict"),
        pytest.param(179, ROWS[179], {"X": "E12"}, "X=E12", id="an unknown kind"),
        pytest.param(179, ROWS[179], {"L": "E12", "l": "E6"}, "L=E12,l=E6", id="a kind twice"),
        pytest.param(179, ROWS[179], "L=E12,E6", "L=E12,E6", id="a series without its kind"),
    ],
)
def test_bad_calls_raise_kalvex_calcs_message(form, inputs, series, option):
    with pytest.raises(ValueError) as raised:
        kalvex.build(form, series=series, **inputs)
    options = ["--series", option] if option is not None else []
    # A form that warns and then cannot be built: kalvex-calc's message
    # follows the warning.
    warns = inputs.get("fl") == "12000"
    expected = calc_error("build", form, *assignments(inputs), *options, after_warnings=warns)
    # kalvex-calc names its option, the module its parameter.
    assert str(raised.value) == expected.replace("for --series (", "for series (").replace("--series takes", "series takes").replace("--series names", "series names")


@pytest.mark.parametrize(
    "series, message",
    [
        pytest.param(12, "series takes a str or a dict of series names, not int", id="a number"),
        pytest.param(["E12"], "series takes a str or a dict of series names, not list", id="a list"),
        pytest.param({"L": 12}, "series takes series names, not int", id="a number in a dict"),
        pytest.param({1: "E12"}, "series names kinds by a str (L, C or R), not int", id="a kind not a str"),
    ],
)
def test_series_of_a_wrong_type_raise(series, message):
    with pytest.raises(TypeError) as raised:
        kalvex.build(179, series=series, **ROWS[179])
    assert str(raised.value) == message
