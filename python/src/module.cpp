// kalvex._kalvex: the Python module's native part. Every number comes from
// the core that kalvex-calc, the desktop and the web edition use; every text
// is the core's own.
#include "python/src/build.h"
#include "python/src/calculation.h"
#include "python/src/curves.h"
#include "python/src/many.h"
#include "python/src/values.h"
#include "response/response.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;
using namespace kalvex_python;

namespace {

// The docstrings. Each begins with its function's signature, which help()
// and inspect.signature read; each example is run by the tests, as it
// stands.

constexpr const char* kModuleDoc = R"(Kalvex's 57 forms, response curves and standard values.

The forms compute exactly as the desktop program and kalvex-calc do, and
give the very texts a form shows:

>>> import kalvex
>>> kalvex.calculate(142, D=1, l=2, N=10).texts
{'L': '246.740111875937'}
)";

// CPython finds a signature in a docstring only when the text opens with the function's own name
// and a parenthesis, and the closing parenthesis is followed by a line holding "--" and an empty
// line. It cuts that part off __doc__ and serves it as __text_signature__. So the name here must
// be the one given to m.def, and without the marker inspect.signature finds nothing to read.
constexpr const char* kFormsDoc = R"(forms()
--

The 57 forms, in form-number order.

Each is a Form(number, title, inputs, outputs); inputs and outputs are
tuples of Field(name, label), top to bottom as the form shows them. The
names are kalvex-calc's, the labels the form's own.

>>> form = kalvex.forms()[0]
>>> form.number, form.title
(142, 'Inductance of coils')
>>> [field.name for field in form.inputs], form.outputs[0].label
(['D', 'l', 'N'], 'Inductance (nH) :')
)";

// The slash makes form positional only, as py::pos_only() does in the binding; the two are kept in
// step by hand. In a raw string the \n of the warning stays a backslash and an n, just what repr
// prints, so the example matches. The numbers can be checked: 10000 squared over 8000 is the 12500
// of fu, and 2 pi times 2 times 1 is 12.566, which shows "2,5" read as 2.
constexpr const char* kCalculateDoc = R"(calculate(form, /, **inputs)
--

Types the inputs into a fresh form and presses "Calculate".

Each input is named as kalvex-calc names it (its symbol, or its control id)
and is a str, read exactly as the form reads typed text, or a finite
number, typed as the shortest text that reads back as it (0.1 is "0.1").
An input left out is empty, as in the form. Returns a Result:

- texts: {output name: the text the form shows}
- values: {output name: the float the form computed, before it became text}
- warning: the warning the form showed, or None

>>> result = kalvex.calculate(179, fc="10000", fl="8000", Z=50)
>>> result.texts["fu"], result.texts["C1"]
('12500.', '7.07355299980713e-007')
>>> result.values["C1"], float(result.texts["C1"])
(7.073552999807127e-07, 7.07355299980713e-07)
>>> kalvex.calculate(179, fc=10000, fl=12000, Z=50).warning
'Lower borderfrequency must be < centerfrequency\n currently lower borderfrequency > or = centerfrequency.'

A form reads "2,5" as 2, as typed; an unknown form or name, or an infinite
or NaN number, raises ValueError:

>>> kalvex.calculate(144, f="2,5", L=1).texts
{'XL': '12.566370661436'}
>>> kalvex.calculate(144, C=1)
Traceback (most recent call last):
    ...
ValueError: form 144 has no field 'C'
)";

// In the example D and N are single values and l has three rows, so three rows come out; each
// doubling of l divides L by four. The dtype is <U16 because the longest text has 16 characters,
// so other inputs can give another width. In the last example only the second row warns, since
// 12000 is above fc while 8000 is below it.
constexpr const char* kCalculateManyDoc = R"(calculate_many(form, /, *, texts=False, **inputs)
--

Calculates a form for every row of its inputs, in a loop in C++.

Inputs are numpy arrays or sequences of numbers or of texts, or single
values, broadcast together as numpy broadcasts; "" is an empty field. Every
row is computed exactly as calculate computes it. Returns a dict of one
float64 array per output (the values), "warning", a str array ("" where the
form did not warn), and with texts=True, "texts": {output name: str array}.
Other Python threads run while the rows are calculated.

>>> import numpy as np
>>> rows = kalvex.calculate_many(142, D=1, l=np.array([1.0, 2.0, 4.0]), N=10, texts=True)
>>> rows["L"]
array([986.9604475 , 246.74011188,  61.68502797])
>>> rows["texts"]["L"]
array(['986.960447503747', '246.740111875937', '61.6850279689842'], dtype='<U16')
>>> kalvex.calculate_many(179, fc=10000, fl=["8000", "12000"], Z=50)["warning"][1][:31]
'Lower borderfrequency must be <'
)";

// The first example shows how the results differ: "4k7" is read as 4, because reading stops at the
// "k", while the suggestion is the 4700 that was meant. The suggestion is only offered and does
// not change number. Blanks around a text, as in " 2.5 ", still count as read whole.
constexpr const char* kReadDoc = R"(read(form, name, text)
--

How input `name` of `form` reads a text.

Returns a Reading(number, whole, suggestion, description): the float the
form reads, whether it reads the whole text, the plain number the text
plainly means in the field's unit (a decimal comma, an SI prefix; None
when there is none), and what the desktop's marker says ("" when whole).

>>> kalvex.read(145, "R", "4k7")
Reading(number=4.0, whole=False, suggestion='4700', description='Read as 4. The text from "k7" on is ignored.')
>>> kalvex.read(142, "D", " 2.5 ").whole
True
)";

// 1.5e-6 is itself an E12 value, so below and above are the same and the deviation is 0.00. The
// second value lies between 6.8e-3 and 8.2e-3; 8.2e-3 is the nearer, and 8.2 / 7.95774712 - 1
// gives the 3.044 per cent, shown with its sign as +3.04.
constexpr const char* kStandardValuesDoc = R"(standard_values(value, series)
--

The standard values of an E-series (E6 to E192, IEC 60063) beside a value.

Returns StandardValues(below, above, nearest), each a StandardValue(value,
text, deviation, deviation_percent) in the value's own unit: the float, its
text as the forms write numbers, the deviation from `value` in per cent as
a text with sign and two decimals, and unrounded. None for a value that has
no standard value (zero, negative, infinite, NaN).

>>> near = kalvex.standard_values(1.5e-6, "E12")
>>> near.below.text, near.above.text, near.nearest.deviation
('1.5e-006', '1.5e-006', '0.00')
>>> kalvex.standard_values(7.95774712478302e-3, "E12").nearest
StandardValue(value=0.0082, text='8.2e-003', deviation='+3.04', deviation_percent=3.044239423775173)
)";

// The text holds an Ω, and CPython decodes docstrings as UTF-8, so this literal has to be compiled
// to UTF-8 bytes. The examples show both halves of the work: 0.00150778 is scaled to milli and
// rounded to the four digits 1.508, and "Ohms" comes back as the symbol with its prefix.
constexpr const char* kEngineeringDoc = R"(engineering(value, unit)
--

A value in engineering notation: up to 4 significant digits and an SI prefix.

`unit` is a unit symbol, with a prefix or not: "H", "nH", "F", "Ohms",
"kΩ", "Hz", "A", "m", "cm". Infinite and NaN values give "".

>>> kalvex.engineering(0.00150778366574836, "F")
'1.508 mF'
>>> kalvex.engineering(47000, "Ohms")
'47 kΩ'
)";

constexpr const char* kResponseDoc =
    R"(response(form, /, *, start=None, stop=None, points=1000, tolerance=None, monte_carlo=None, seed=None, built=False, series=None, q_l=None, tan_c=None, source=None, load=None, mark_spreads=False, **inputs)
--

The response curve of a filter or band form (157 to 198).

Calculates the form as calculate does, builds the circuit its results
design and computes its curve, as kalvex-calc response does: from two
decades below the form's lowest frequency to two above its highest, in
`points` points on a log axis, or from `start` to `stop` (Hz). Returns a
Response with float64 arrays frequency (Hz), db, degrees and group_delay
(s), marks (Mark(label, frequency, db, degrees, group_delay): the form's
frequencies, the -3 dB points, the peak or notch), family and warning.
Other Python threads run while the curve is computed.

>>> curve = kalvex.response(168, L=1e-4, C=1e-6, start=1e3, stop=1e6, points=4)
>>> curve.frequency
array([   1000.,   10000.,  100000., 1000000.])
>>> curve.db[0]
-1.6921659324366194e-05
>>> curve.marks[0].label, curve.marks[0].frequency
('Frequency', 15915.494249566)

The options are kalvex-calc response's, and a bad one raises ValueError
with its message, naming the parameter:

- built=True: the circuit built with standard parts (see build), with
  `series` as build takes it;
- q_l, tan_c: an inductor's quality factor and a capacitor's loss
  tangent, each a resistance in series at the form's reference frequency;
  source, load: the terminations in ohms, instead of the form's own;
- tolerance: per cents per kind of part, "R=1%,C=5%,L=10%" or
  {"R": 1, "C": 5}. The arrays corner_min_db and corner_max_db give the
  lowest and highest level over every corner of the tolerance box (each
  part at its lower or upper limit); with monte_carlo=N, mc_min_db,
  mc_p5_db, mc_p95_db and mc_max_db give the same over N circuits drawn
  uniformly within the limits (the 5th and 95th percentiles by nearest
  rank), the same circuits for the same `seed` (default 1) everywhere.
  Corners bound a first-order circuit's level, not a resonant one's,
  whose peak moves across a frequency: the sample shows that. With
  mark_spreads=True, mark_spreads gives each mark's spread in frequency
  and level (a MarkSpread, as kalvex-calc response --marks writes it),
  which takes each circuit's whole curve.

>>> band = kalvex.response(173, R=4700, f=1000, tolerance="R=1%,C=5%",
...                        monte_carlo=1000, start=100, stop=1e4, points=3)
>>> band.db
array([ -0.04321374,  -3.01029994, -20.04321371])
>>> band.corner_min_db, band.corner_max_db
(array([ -0.04857075,  -3.27289491, -20.54865837]), array([ -0.03824619,  -2.75205416, -19.51599883]))
>>> band.mc_p5_db, band.mc_p95_db
(array([ -0.04731932,  -3.21292853, -20.4356858 ]), array([ -0.03935335,  -2.81092986, -19.63911592]))
>>> kalvex.response(179, fc=1000, fl=800, Z=50, built=True, q_l=100).marks[-1][:3]
('notch', 978.4228290371339, -58.56208821085926)
>>> kalvex.response(179, fc=1000, fl=800, Z=50, tolerance="C=0%")
Traceback (most recent call last):
    ...
ValueError: tolerance takes per cents above 0 and below 100, got 'C=0%'
)";

// The signature lacks response's monte_carlo, seed and mark_spreads, and the binding has no such
// parameters either. In the last example only C has a tolerance, so there are two corners, C at
// its lower and at its upper limit, and "echo corner" occurs twice; R at 4700 has none and adds no
// corner.
constexpr const char* kNetlistDoc =
    R"(netlist(form, /, *, start=None, stop=None, points=1000, tolerance=None, built=False, series=None, q_l=None, tan_c=None, source=None, load=None, **inputs)
--

The circuit of a filter or band form as a SPICE netlist.

The same circuit and range as response, with an AC analysis over the
range, as kalvex-calc netlist writes it: the built values with built=True,
the losses as resistors in series, the terminations, and with a tolerance
an ngspice .control block that runs every corner (alter) and prints each.

>>> print(kalvex.netlist(168, L=1e-4, C=1e-6, points=4).splitlines()[6:9])
['L in out 1e-04', 'C out 0 1e-06', 'RL out 0 10']
>>> text = kalvex.netlist(173, R=4700, f=1000, built=True, tolerance="C=5%")
>>> text.splitlines()[5], text.count("echo corner")
('C out 0 3.3e-08', 2)
)";

// The first example can be followed by hand. C is 1 / (2 pi * 4700 * 1000) = 3.386e-8, the part
// built is 3.3e-8, and 3.3 / 3.38627 - 1 gives -2.55 per cent. With that part f becomes 1 / (2 pi
// * 4700 * 3.3e-8) = 1026.14 Hz, or +2.61 per cent. R was given and not computed, so it stays 4700
// and has no row among the parts.
constexpr const char* kBuildDoc = R"(build(form, /, *, series=None, **inputs)
--

The circuit of a filter or band form built with standard parts.

Calculates the form as calculate does and replaces every part it computed
by a standard value, as kalvex-calc build does: the parts are chosen
together, each from the two values of its series nearest below it and the
two above, so that the built circuit comes closest to what the form was
asked for (each given frequency, and Z for forms 160 and 171, where the
built circuit's curve achieves it). `series` is one series for every kind,
"E24", kalvex-calc's text "L=E12,C=E6,R=E96", or a dict {"L": "E12",
"C": "E6", "R": "E96"}; by default E12 for inductors and capacitors and E24
for resistors. Returns Built(parts, targets, warning): a BuiltRow(kind,
name, ideal, built, deviation_percent, ideal_text, built_text,
deviation_percent_text) per part (kind "part", in the order of the form's
outputs) and per target (kind "target": wanted and achieved, in the order
of the form's inputs), the numbers and the texts of kalvex-calc build's
table; built is NaN (its texts "") where the built circuit never reaches a
target. Other Python threads run while the circuit is built.

>>> built = kalvex.build(173, R=4700, f=1000)
>>> part = built.parts[0]
>>> part.name, part.ideal_text, part.built_text, part.deviation_percent_text
('C', '3.38627537224809e-008', '3.3e-008', '-2.55')
>>> part.built, part.deviation_percent
(3.3e-08, -2.547795520563755)
>>> target = built.targets[0]
>>> target.name, target.ideal, target.built_text, target.deviation_percent_text
('f', 1000.0, '1026.14405219639', '+2.61')
>>> [p.built_text for p in kalvex.build(167, f1=600, fb=1000, R=50, series={"L": "E24", "C": "E6"}).parts]
['2.2e-002', '1.1e-002', '3.3e-006']

A form that computes no part raises ValueError with kalvex-calc's message:

>>> kalvex.build(161, R=1000, C=1e-6)
Traceback (most recent call last):
    ...
ValueError: form 161 computes no part, so there is nothing to build with standard parts
)";

// Makes a result type with Python's own collections.namedtuple, so its values unpack, compare and
// index as tuples do. The order of fields is the order of the positions and thus part of the
// interface: adding a field in the middle shifts those after it. The type is put on the module
// under name and also returned, so that Python code and the C++ side share one type object.
py::object NamedTuple(const py::module_& m, const char* name, std::vector<const char*> fields,
                      const char* doc) {
    // The vector becomes a Python list through pybind11/stl.h, which must stay included for this
    // call. The module argument sets __module__ to the public package; pickle looks a type up by
    // that module and name, so kalvex itself has to offer each of these names.
    py::object type = py::module_::import("collections")
                          .attr("namedtuple")(name, fields, py::arg("module") = "kalvex");
    // Replaces the text namedtuple makes up by itself, which merely lists the fields.
    type.attr("__doc__") = doc;
    m.attr(name) = type;
    return type;
}

// Goes through Python's repr, so texts come out quoted and escaped and a missing warning as None.
// A __repr__ that raises surfaces here as a C++ exception, which pybind11 turns back into the
// Python error.
std::string ReprOf(const py::handle& value) { return std::string(py::repr(value)); }

}  // namespace

// Runs when _kalvex is imported; the name must equal the extension's import name, since Python
// looks for an init function named after it. The order matters in places: the docstring option
// comes before the functions it acts on, and the result types are stored before Python can call a
// function.
PYBIND11_MODULE(_kalvex, m) {
    m.doc() = kModuleDoc;
    // The option holds for as long as this object lives and is restored by its destructor, so it
    // has to be a named local that outlasts the m.def calls below. Without it pybind11 would put a
    // signature line of its own before each docstring.
    py::options options;
    options.disable_function_signatures();  // the docstrings give them
    m.attr("__version__") = KALVEX_VERSION;
    // The same constant is the default of points in response and netlist below, so Python code
    // that reads DEFAULT_POINTS sees the value these functions use.
    m.attr("DEFAULT_POINTS") = kDefaultResponsePoints;
    m.attr("MAX_POINTS") = kMaxResponsePoints;

    // Turns the core's UsageError into Python's ValueError for the functions bound here. The
    // py::type_error thrown for an argument of the wrong type is not caught here and becomes a
    // TypeError through pybind11's own translator.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            // Rethrowing is the way to find the type behind an exception_ptr. Anything but a
            // UsageError leaves the lambda again, and pybind11 then hands it to the next
            // translator; a catch-all here would swallow those errors.
            if (thrown) std::rethrow_exception(thrown);
        } catch (const UsageError& error) {
            // PyErr_SetString decodes the message as UTF-8, so a message that quotes the caller's
            // text must hold it in that encoding.
            PyErr_SetString(PyExc_ValueError, error.message.c_str());
        }
    });

    // The reference is needed: the assignments below fill the object that Types() hands out, and a
    // copy would leave that object without its types.
    ResultTypes& types = Types();
    types.field =
        NamedTuple(m, "Field", {"name", "label"}, "A field of a form: its name and label.");
    // inputs and outputs hold tuples of the Field type made just above.
    types.form = NamedTuple(m, "Form", {"number", "title", "inputs", "outputs"},
                            "A form: its number, title, and input and output fields.");
    types.reading = NamedTuple(m, "Reading", {"number", "whole", "suggestion", "description"},
                               "How an input reads a text (see read).");
    // The order is relied on by position too: the docstring of response slices a mark with [:3] to
    // get label, frequency and level.
    types.mark = NamedTuple(m, "Mark", {"label", "frequency", "db", "degrees", "group_delay"},
                            "A labelled frequency of a response curve and the curve there.");
    types.standardValue =
        NamedTuple(m, "StandardValue", {"value", "text", "deviation", "deviation_percent"},
                   "A standard value and its deviation from the value asked about.");
    types.standardValues = NamedTuple(m, "StandardValues", {"below", "above", "nearest"},
                                      "The standard values beside a value (see standard_values).");
    // After the label come four values for the corners and eight for the sample. Within each group
    // the frequencies stand before the levels, and each run goes from lowest to highest, with the
    // percentiles between the extremes.
    types.markSpread = NamedTuple(
        m, "MarkSpread",
        {"label", "corner_min_hz", "corner_max_hz", "corner_min_db", "corner_max_db", "mc_min_hz",
         "mc_p5_hz", "mc_p95_hz", "mc_max_hz", "mc_min_db", "mc_p5_db", "mc_p95_db", "mc_max_db"},
        "The spread of a mark's frequency and level over the corners of the tolerances and the "
        "Monte Carlo sample (None without one); NaN where no circuit has the mark.");
    // One type serves both kinds of row. For a part, ideal is the computed value and built the
    // standard one; for a target, ideal is what was asked for and built what the circuit achieves,
    // such as 1000 and 1026.14 for f.
    types.builtRow = NamedTuple(m, "BuiltRow",
                                {"kind", "name", "ideal", "built", "deviation_percent",
                                 "ideal_text", "built_text", "deviation_percent_text"},
                                "A part (kind 'part') or a target (kind 'target') of a circuit "
                                "built with standard parts: the numbers and the texts of "
                                "kalvex-calc build's row.");
    types.built = NamedTuple(m, "Built", {"parts", "targets", "warning"},
                             "A circuit built with standard parts (see build).");

    // No constructor is bound, so Python code gets a Result only from a calculation. def_readonly
    // refuses to rebind an attribute, but does not freeze the object behind it.
    py::class_<Calculation>(m, "Result", "One calculation of a form (see calculate).")
        .def_readonly("texts", &Calculation::texts, "{output name: the text the form shows}")
        .def_readonly("values", &Calculation::values,
                      "{output name: the float the form computed, before it became text}")
        .def_readonly("warning", &Calculation::warning, "The warning shown, or None.")
        .def("__repr__", [](const Calculation& result) {
            // Shows the texts and the warning but leaves out values, for example
            // Result(texts={'L': '246.740111875937'}, warning=None).
            return "Result(texts=" + ReprOf(result.texts) + ", warning=" + ReprOf(result.warning) +
                   ")";
        });

    // Bound like Result, without a constructor. The attributes for corners, sample and spreads
    // exist on every Response and are None when not asked for, so callers test for None rather
    // than for a missing attribute.
    py::class_<Curve>(m, "Response", "The response curve of a form (see response).")
        .def_readonly("family", &Curve::family, "The circuit's family, e.g. 'L-C bandpass'.")
        .def_readonly("frequency", &Curve::frequency, "Frequencies in Hz, lowest first.")
        .def_readonly("db", &Curve::db, "Magnitude in dB; -inf where the circuit passes nothing.")
        .def_readonly("degrees", &Curve::degrees, "Phase in degrees; NaN where the magnitude is 0.")
        .def_readonly("group_delay", &Curve::groupDelay,
                      "Group delay in seconds; NaN where the magnitude is 0.")
        .def_readonly("marks", &Curve::marks,
                      "The form's frequencies, the -3 dB points and the peak or notch.")
        .def_readonly("warning", &Curve::warning, "The warning the form showed, or None.")
        .def_readonly("corner_min_db", &Curve::cornerMinDb,
                      "With a tolerance, the lowest level over every corner of the tolerance "
                      "box; None without.")
        .def_readonly("corner_max_db", &Curve::cornerMaxDb,
                      "With a tolerance, the highest level over every corner; None without.")
        .def_readonly("mc_min_db", &Curve::mcMinDb,
                      "With monte_carlo, the lowest level of the sample; None without.")
        .def_readonly("mc_p5_db", &Curve::mcP5Db,
                      "With monte_carlo, the sample's 5th percentile (nearest rank); None "
                      "without.")
        .def_readonly("mc_p95_db", &Curve::mcP95Db,
                      "With monte_carlo, the sample's 95th percentile (nearest rank); None "
                      "without.")
        .def_readonly("mc_max_db", &Curve::mcMaxDb,
                      "With monte_carlo, the highest level of the sample; None without.")
        .def_readonly("mark_spreads", &Curve::markSpreads,
                      "With a tolerance and mark_spreads=True, a MarkSpread per mark, in the "
                      "order of marks; None otherwise.")
        .def("__repr__", [](const Curve& curve) {
            // Gives counts instead of the arrays, which may be long. family is wrapped in a
            // py::str because ReprOf takes a Python object, and it then appears in quotes.
            return "Response(family=" + ReprOf(py::str(curve.family)) +
                   ", points=" + std::to_string(curve.frequency.size()) +
                   ", marks=" + std::to_string(curve.marks.size()) + ")";
        });
    // pybind11 names the native module as the home of its classes. This gives the two the public
    // name; the named tuples already got it from NamedTuple.
    for (const char* name : {"Result", "Response"}) m.attr(name).attr("__module__") = "kalvex";

    m.def("forms", &Forms, kFormsDoc);
    // form is the only named argument; the keywords a caller gives are collected as the form's
    // inputs.
    m.def("calculate", &Calculate, py::arg("form"), py::pos_only(), kCalculateDoc);
    // texts is a parameter of its own, so pybind11 takes it out of the keywords and it never
    // appears among inputs. kw_only keeps a second positional value from being taken for it.
    m.def(
        "calculate_many",
        [](const py::object& form, bool texts, const py::kwargs& inputs) {
            return CalculateMany(form, texts, inputs);
        },
        py::arg("form"), py::pos_only(), py::kw_only(), py::arg("texts") = false,
        kCalculateManyDoc);
    // Without pos_only the three arguments may be given by position or by name, as the docstring's
    // signature says. name is a view into the caller's str and is valid only while the call lasts.
    m.def(
        "read",
        [](const py::object& form, std::string_view name, const py::object& text) {
            return Read(form, name, text);
        },
        py::arg("form"), py::arg("name"), py::arg("text"), kReadDoc);
    m.def("standard_values", &StandardValuesOf, py::arg("value"), py::arg("series"),
          kStandardValuesDoc);
    m.def("engineering", &Engineering, py::arg("value"), py::arg("unit"), kEngineeringDoc);
    // Shared by response and netlist, so that both fill CurveArguments in one place. The
    // parameters are all py::object, so the compiler would not notice two of them swapped in a
    // call; their order has to be checked by eye.
    auto curveArguments = [](py::object start, py::object stop, py::object points,
                             py::object tolerance, py::object monteCarlo, py::object seed,
                             py::object built, py::object series, py::object inductorQ,
                             py::object capacitorLossTangent, py::object source, py::object load,
                             py::object markSpreads) {
        // The members are set by position, so this list must follow the order in which
        // CurveArguments takes them. The moves hand the references over without touching the
        // reference counts.
        return CurveArguments{std::move(start),      std::move(stop),
                              std::move(points),     std::move(tolerance),
                              std::move(monteCarlo), std::move(seed),
                              std::move(built),      std::move(series),
                              std::move(inductorQ),  std::move(capacitorLossTangent),
                              std::move(source),     std::move(load),
                              std::move(markSpreads)};
    };
    // The options come as plain objects, so that tolerance can be a str or a dict and None can
    // mean not given. Keywords that match no option land in inputs, and a misspelt option is
    // therefore treated as an input of the form. curveArguments is captured by value because the
    // bound function outlives this module body.
    m.def(
        "response",
        [curveArguments](const py::object& form, py::object start, py::object stop,
                         py::object points, py::object tolerance, py::object monteCarlo,
                         py::object seed, py::object built, py::object series, py::object inductorQ,
                         py::object capacitorLossTangent, py::object source, py::object load,
                         py::object markSpreads, const py::kwargs& inputs) {
            return Response(
                form,
                curveArguments(std::move(start), std::move(stop), std::move(points),
                               std::move(tolerance), std::move(monteCarlo), std::move(seed),
                               std::move(built), std::move(series), std::move(inductorQ),
                               std::move(capacitorLossTangent), std::move(source), std::move(load),
                               std::move(markSpreads)),
                inputs);
        },
        py::arg("form"), py::pos_only(), py::kw_only(), py::arg("start") = py::none(),
        py::arg("stop") = py::none(), py::arg("points") = kDefaultResponsePoints,
        py::arg("tolerance") = py::none(), py::arg("monte_carlo") = py::none(),
        py::arg("seed") = py::none(), py::arg("built") = false, py::arg("series") = py::none(),
        py::arg("q_l") = py::none(), py::arg("tan_c") = py::none(), py::arg("source") = py::none(),
        py::arg("load") = py::none(), py::arg("mark_spreads") = false, kResponseDoc);
    // Has no parameter for monte_carlo, seed or mark_spreads; given here, these would be collected
    // in inputs like any other keyword.
    m.def(
        "netlist",
        [curveArguments](const py::object& form, py::object start, py::object stop,
                         py::object points, py::object tolerance, py::object built,
                         py::object series, py::object inductorQ, py::object capacitorLossTangent,
                         py::object source, py::object load, const py::kwargs& inputs) {
            // The options netlist lacks are filled with the defaults response has: None for
            // monte_carlo and seed, in fifth and sixth place, and False for mark_spreads, in the
            // last.
            return Netlist(form,
                           curveArguments(std::move(start), std::move(stop), std::move(points),
                                          std::move(tolerance), py::none(), py::none(),
                                          std::move(built), std::move(series), std::move(inductorQ),
                                          std::move(capacitorLossTangent), std::move(source),
                                          std::move(load), py::bool_(false)),
                           inputs);
        },
        py::arg("form"), py::pos_only(), py::kw_only(), py::arg("start") = py::none(),
        py::arg("stop") = py::none(), py::arg("points") = kDefaultResponsePoints,
        py::arg("tolerance") = py::none(), py::arg("built") = false, py::arg("series") = py::none(),
        py::arg("q_l") = py::none(), py::arg("tan_c") = py::none(), py::arg("source") = py::none(),
        py::arg("load") = py::none(), kNetlistDoc);
    // series is left as an object because it may be None, a str or a dict. It is keyword only, so
    // a value after form cannot be taken for it.
    m.def("build", &Build, py::arg("form"), py::pos_only(), py::kw_only(),
          py::arg("series") = py::none(), kBuildDoc);
}
