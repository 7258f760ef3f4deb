"""Kalvex's 57 forms, response curves and standard values, from Python."""

from typing import Mapping, NamedTuple, Sequence, TypedDict, Union

import numpy as np
import numpy.typing as npt

__version__: str
DEFAULT_POINTS: int
MAX_POINTS: int

# An input: a str read exactly as the form reads typed text, bytes typed as
# they stand, or a finite number typed as its shortest round-trip text.
Input = Union[str, bytes, int, float, np.integer, np.floating]
# Many inputs, one per row, broadcast together; a single value fills every row.
Inputs = Union[Input, Sequence[Input], npt.NDArray[np.generic]]
FloatArray = npt.NDArray[np.float64]
StrArray = npt.NDArray[np.str_]
# A series of standard values for every kind of part ("E24", or kalvex-calc's
# "L=E12,C=E6,R=E96"), or one per kind: {"L": "E12", "C": "E6", "R": "E96"}.
Series = Union[str, Mapping[str, str]]
# Tolerances per kind of part in per cent: "R=1%,C=5%,L=10%" or {"R": 1, "C": "5%"}.
Tolerance = Union[str, Mapping[str, Union[str, float]]]

class Field(NamedTuple):
    """A field of a form: its name (kalvex-calc's) and its label."""

    name: str
    label: str

class Form(NamedTuple):
    """A form: its number, title, and input and output fields, top to bottom."""

    number: int
    title: str
    inputs: tuple[Field, ...]
    outputs: tuple[Field, ...]

class Reading(NamedTuple):
    """How an input reads a text (see read)."""

    number: float
    whole: bool
    suggestion: str | None
    description: str

class Mark(NamedTuple):
    """A labelled frequency of a response curve and the curve there."""

    label: str
    frequency: float
    db: float
    degrees: float
    group_delay: float

class MarkSpread(NamedTuple):
    """The spread of a mark's frequency and level over the corners of the
    tolerances and over the Monte Carlo sample (None without one); NaN where
    no circuit has the mark. The names are kalvex-calc response --marks's."""

    label: str
    corner_min_hz: float
    corner_max_hz: float
    corner_min_db: float
    corner_max_db: float
    mc_min_hz: float | None
    mc_p5_hz: float | None
    mc_p95_hz: float | None
    mc_max_hz: float | None
    mc_min_db: float | None
    mc_p5_db: float | None
    mc_p95_db: float | None
    mc_max_db: float | None

class BuiltRow(NamedTuple):
    """A part (kind "part") or a target (kind "target") of a circuit built
    with standard parts: the numbers and the texts of kalvex-calc build's
    row. For a target, ideal is the value wanted and built the value
    achieved (NaN, its texts "", where the built circuit never reaches it)."""

    kind: str
    name: str
    ideal: float
    built: float
    deviation_percent: float
    ideal_text: str
    built_text: str
    deviation_percent_text: str

class Built(NamedTuple):
    """A circuit built with standard parts (see build)."""

    parts: list[BuiltRow]
    targets: list[BuiltRow]
    warning: str | None

class StandardValue(NamedTuple):
    """A standard value and its deviation from the value asked about."""

    value: float
    text: str
    deviation: str
    deviation_percent: float

class StandardValues(NamedTuple):
    """The standard values beside a value (see standard_values)."""

    below: StandardValue
    above: StandardValue
    nearest: StandardValue

class Result:
    """One calculation of a form (see calculate)."""

    @property
    def texts(self) -> dict[str, str]:
        """{output name: the text the form shows}"""
    @property
    def values(self) -> dict[str, float]:
        """{output name: the float the form computed, before it became text}"""
    @property
    def warning(self) -> str | None:
        """The warning shown, or None."""

class Response:
    """The response curve of a form (see response)."""

    @property
    def family(self) -> str:
        """The circuit's family, e.g. 'L-C bandpass'."""
    @property
    def frequency(self) -> FloatArray:
        """Frequencies in Hz, lowest first."""
    @property
    def db(self) -> FloatArray:
        """Magnitude in dB; -inf where the circuit passes nothing."""
    @property
    def degrees(self) -> FloatArray:
        """Phase in degrees; NaN where the magnitude is 0."""
    @property
    def group_delay(self) -> FloatArray:
        """Group delay in seconds; NaN where the magnitude is 0."""
    @property
    def marks(self) -> list[Mark]:
        """The form's frequencies, the -3 dB points and the peak or notch."""
    @property
    def corner_min_db(self) -> FloatArray | None:
        """With a tolerance, the lowest level over every corner of the tolerance box."""
    @property
    def corner_max_db(self) -> FloatArray | None:
        """With a tolerance, the highest level over every corner."""
    @property
    def mc_min_db(self) -> FloatArray | None:
        """With monte_carlo, the lowest level of the sample."""
    @property
    def mc_p5_db(self) -> FloatArray | None:
        """With monte_carlo, the sample's 5th percentile (nearest rank)."""
    @property
    def mc_p95_db(self) -> FloatArray | None:
        """With monte_carlo, the sample's 95th percentile (nearest rank)."""
    @property
    def mc_max_db(self) -> FloatArray | None:
        """With monte_carlo, the highest level of the sample."""
    @property
    def mark_spreads(self) -> list[MarkSpread] | None:
        """With a tolerance and mark_spreads=True, a MarkSpread per mark."""
    @property
    def warning(self) -> str | None:
        """The warning the form showed, or None."""

def forms() -> list[Form]:
    """The 57 forms, in form-number order.

    >>> kalvex.forms()[0].title
    'Inductance of coils'
    """

def calculate(form: int | str, /, **inputs: Input) -> Result:
    """Types the inputs into a fresh form and presses "Calculate".

    >>> kalvex.calculate(179, fc="10000", fl="8000", Z=50).texts["fu"]
    '12500.'
    """

def calculate_many(
    form: int | str, /, *, texts: bool = False, **inputs: Inputs
) -> dict[str, FloatArray | StrArray | dict[str, StrArray]]:
    """Calculates a form for every row of its inputs, in a loop in C++.

    >>> kalvex.calculate_many(142, D=1, l=[1, 2], N=10)["L"]
    array([986.9604475 , 246.74011188])
    """

def read(form: int | str, name: str, text: str | bytes) -> Reading:
    """How input `name` of `form` reads a text.

    >>> kalvex.read(145, "R", "4k7").suggestion
    '4700'
    """

def standard_values(value: float, series: str) -> StandardValues | None:
    """The standard values of an E-series (E6 to E192) beside a value.

    >>> kalvex.standard_values(7.95774712478302e-3, "E12").nearest.text
    '8.2e-003'
    """

def engineering(value: float, unit: str) -> str:
    """A value in engineering notation.

    >>> kalvex.engineering(0.00150778366574836, "F")
    '1.508 mF'
    """

def response(
    form: int | str,
    /,
    *,
    start: float | None = None,
    stop: float | None = None,
    points: int | None = 1000,
    tolerance: Tolerance | None = None,
    monte_carlo: int | None = None,
    seed: int | None = None,
    built: bool = False,
    series: Series | None = None,
    q_l: float | None = None,
    tan_c: float | None = None,
    source: float | None = None,
    load: float | None = None,
    mark_spreads: bool = False,
    **inputs: Input,
) -> Response:
    """The response curve of a filter or band form (157 to 198).

    >>> kalvex.response(168, L=1e-4, C=1e-6, points=4).frequency.size
    4
    >>> kalvex.response(173, R=4700, f=1000, tolerance={"C": 5}, points=3).corner_max_db.size
    3
    """

def netlist(
    form: int | str,
    /,
    *,
    start: float | None = None,
    stop: float | None = None,
    points: int | None = 1000,
    tolerance: Tolerance | None = None,
    built: bool = False,
    series: Series | None = None,
    q_l: float | None = None,
    tan_c: float | None = None,
    source: float | None = None,
    load: float | None = None,
    **inputs: Input,
) -> str:
    """The circuit of a filter or band form as a SPICE netlist.

    >>> kalvex.netlist(168, L=1e-4, C=1e-6).splitlines()[0]
    'Kalvex form 168: Calculate L - C lowpass'
    """

def build(form: int | str, /, *, series: Series | None = None, **inputs: Input) -> Built:
    """The circuit of a filter or band form built with standard parts.

    >>> kalvex.build(173, R=4700, f=1000, series="E6").parts[0].built_text
    '3.3e-008'
    """
