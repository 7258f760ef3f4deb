"""What the tests of the Python module share: kalvex-calc beside it, and an
independent reading of how the forms write numbers.

ctest runs them with the built package on PYTHONPATH and KALVEX_CALC naming
the kalvex-calc of the same build.
"""

import csv
import decimal
import io
import math
import os
import struct
import subprocess

import pytest


def kalvex_calc_path():
    path = os.environ.get("KALVEX_CALC")
    if not path:
        pytest.fail("KALVEX_CALC must name the kalvex-calc to compare with")
    return path


def run_calc(*args, stdin=""):
    """kalvex-calc with the arguments; its status, output and error output."""
    done = subprocess.run(
        [kalvex_calc_path(), *map(str, args)],
        input=stdin.encode("utf-8", "surrogateescape"),
        capture_output=True,
        check=False,
    )
    return (
        done.returncode,
        done.stdout.decode("utf-8", "surrogateescape"),
        done.stderr.decode("utf-8", "surrogateescape"),
    )


def calc_error(*args, after_warnings=False):
    """The one-line message of a bad call of kalvex-calc, without its prefix;
    with after_warnings, the last line, after the warnings the form gave."""
    status, _, error = run_calc(*args)
    assert status == 2, (args, status, error)
    if after_warnings:
        assert error.startswith("warning: "), error
        error = error[error.rindex("\n", 0, len(error) - 1) + 1 :]
    assert error.startswith("kalvex-calc: ") and error.endswith("\n"), error
    return error[len("kalvex-calc: ") : -1]


def csv_rows(text):
    """CSV text as a header and its rows, each a dict by column."""
    rows = list(csv.reader(io.StringIO(text, newline="")))
    return rows[0], [dict(zip(rows[0], row)) for row in rows[1:]]


def calc_csv(form, header, rows, *options):
    """kalvex-calc FORM --csv OPTIONS on the rows (lists of texts): its
    answer rows."""
    out = io.StringIO(newline="")
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    status, answer, error = run_calc(form, "--csv", *options, stdin=out.getvalue())
    assert status == 0 and error == "", error
    return csv_rows(answer)[1]


def number_text(value, digits=15):
    """A double as the forms write a result, computed here on its own from
    the exact binary value: the specials, zero, then half up to 17
    significant digits and half up again to `digits`, in fixed form for an
    exponent from -1 to digits - 1 and in exponent form otherwise."""
    bits = struct.unpack("<Q", struct.pack("<d", value))[0]
    negative = bits >> 63
    if math.isnan(value):
        quiet = (bits >> 51) & 1
        payload = bits & ((1 << 51) - 1)
        if not quiet:
            return "-1.#SNAN" if negative else "1.#SNAN"
        if negative and payload == 0:
            return "-1.#IND"
        return "-1.#QNAN" if negative else "1.#QNAN"
    if math.isinf(value):
        return "-1.#INF" if negative else "1.#INF"
    if value == 0:
        return "0."
    with decimal.localcontext() as context:
        context.prec = 1200  # every double exactly
        exact = abs(decimal.Decimal(value))
        exponent = exact.adjusted()
        seventeen = exact.scaleb(-exponent).quantize(
            decimal.Decimal("1e-16"), decimal.ROUND_HALF_UP
        )
        if seventeen >= 10:
            seventeen, exponent = seventeen.scaleb(-1), exponent + 1
        if exponent < -1 or exponent > digits - 1:
            mantissa = seventeen.quantize(
                decimal.Decimal(1).scaleb(1 - digits), decimal.ROUND_HALF_UP
            )
            if mantissa >= 10:
                mantissa, exponent = mantissa.scaleb(-1), exponent + 1
            text = f"{mantissa:.{digits - 1}f}".rstrip("0")
            text += f"e{'-' if exponent < 0 else '+'}{abs(exponent):03d}"
        else:
            fraction = digits - 1 - exponent
            rounded = seventeen.scaleb(exponent).quantize(
                decimal.Decimal(1).scaleb(-fraction), decimal.ROUND_HALF_UP
            )
            text = f"{rounded:.{fraction}f}"
            if fraction > 0:
                text = text.rstrip("0")
    return ("-" if negative else "") + text
