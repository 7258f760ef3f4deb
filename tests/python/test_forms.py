"""kalvex.forms() against kalvex-calc --list, and the independent reading
of how the forms write numbers that the other tests hold them to."""

import math
import struct
import sys

import kalvex
import pytest

from conftest import number_text, run_calc


def test_forms_are_kalvex_calcs_list():
    status, listing, _ = run_calc("--list")
    assert status == 0
    lines = listing.splitlines()
    forms = kalvex.forms()
    assert len(forms) == len(lines) == 57
    for form, line in zip(forms, lines):
        number, title, inputs, outputs = line.split("\t")
        assert (form.number, form.title) == (int(number), title)
        assert [field.name for field in form.inputs] == inputs.split()
        assert [field.name for field in form.outputs] == outputs.split()


def test_fields_carry_the_labels_kalvex_calc_lists():
    for form in kalvex.forms():
        status, listing, _ = run_calc("--list", form.number)
        assert status == 0
        expected = [tuple(line.split("\t")) for line in listing.splitlines()]
        fields = [(f.name, "input", f.label) for f in form.inputs]
        fields += [(f.name, "output", f.label) for f in form.outputs]
        assert fields == expected, form.number


def test_a_field_is_a_name_and_label_pair():
    form = kalvex.forms()[0]
    name, label = form.inputs[0]
    assert (name, label) == ("D", "Diameter of winding (cm) :")
    assert form == kalvex.Form(*form)


NAN_BITS = struct.unpack("<d", struct.pack("<Q", 0x7FF8_0000_0000_0001))[0]


@pytest.mark.parametrize(
    "value, text",
    [
        pytest.param(0.0, "0.", id="zero"),
        pytest.param(-0.0, "0.", id="negative zero"),
        pytest.param(12.0, "12.", id="integer with point"),
        pytest.param(-2.5, "-2.5", id="negative"),
        pytest.param(0.1, "0.1", id="0.1 fixed"),
        pytest.param(0.099, "9.9e-002", id="below 0.1 in exponent form"),
        pytest.param(0.05, "5.e-002", id="exponent form keeps the point"),
        pytest.param(2 / 3, "0.666666666666667", id="rounds up"),
        pytest.param(10 / 3, "3.33333333333333", id="15 significant digits"),
        pytest.param(0.15915494249566037, "0.15915494249566", id="the factor"),
        pytest.param(1e13, "10000000000000.", id="14 digits"),
        pytest.param(1e14, "100000000000000", id="15 digits, no point"),
        pytest.param(1e15, "1.e+015", id="16 digits in exponent form"),
        pytest.param(sys.float_info.max, "1.79769313486232e+308", id="largest"),
        pytest.param(5e-324, "4.94065645841247e-324", id="smallest subnormal"),
        pytest.param(0.09999999999999999, "1.e-001", id="carry into exponent form"),
        pytest.param(999999999999999.9, "1000000000000000", id="carry without point"),
        pytest.param(99999999999999.98, "100000000000000.", id="carry with point"),
        pytest.param(math.inf, "1.#INF", id="infinity"),
        pytest.param(-math.inf, "-1.#INF", id="minus infinity"),
        pytest.param(math.inf - math.inf, "-1.#IND", id="invalid operation"),
        pytest.param(NAN_BITS, "1.#QNAN", id="another NaN"),
    ],
)
def test_number_text_writes_as_the_forms_do(value, text):
    assert number_text(value) == text
