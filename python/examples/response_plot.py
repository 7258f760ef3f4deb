"""An L-C bandpass designed with Kalvex and drawn with matplotlib: its parts,
its response curve and the curve's marks.

    python3 response_plot.py [OUT.png]     (default: response-plot.png)
"""

import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt

import kalvex

inputs = dict(fc=10000, fl=8000, Z=50)
design = kalvex.calculate(189, **inputs)
curve = kalvex.response(189, start=1e3, stop=1e5, points=500, **inputs)

figure, (magnitude, phase) = plt.subplots(2, 1, sharex=True, figsize=(10, 5.5))
magnitude.semilogx(curve.frequency, curve.db, color="black", linewidth=1)
phase.semilogx(curve.frequency, curve.degrees, color="black", linewidth=1)
for mark, marker in zip(curve.marks, "osv^D*"):
    where = kalvex.engineering(mark.frequency, "Hz")
    magnitude.plot(mark.frequency, mark.db, marker, label=f"{mark.label}: {where}, {round(mark.db, 2) + 0.0:.2f} dB")
parts = "\n".join(
    f"{name} = {kalvex.engineering(design.values[name], unit)}"
    for name, unit in (("L1", "H"), ("C1", "F"), ("L2", "H"), ("C2", "F"))
)
magnitude.text(1.02, 0.0, parts, transform=magnitude.transAxes, fontsize=8, family="monospace")
magnitude.set_title(f"Kalvex form 189, {curve.family}: fc = 10 kHz, fl = 8 kHz, Z = 50 Ω", fontsize=10)
magnitude.set_ylabel("magnitude (dB)")
magnitude.set_ylim(-45, 3)
magnitude.legend(fontsize=7, loc="upper left", bbox_to_anchor=(1.01, 1.02), frameon=False)
phase.set_ylabel("phase (degrees)")
phase.set_xlabel("frequency (Hz)")
for axes in (magnitude, phase):
    axes.grid(True, which="both", linewidth=0.3)
figure.tight_layout()
figure.savefig(sys.argv[1] if len(sys.argv) > 1 else "response-plot.png", dpi=100)
