"""The README's example runs as it stands and draws its picture."""

import os
import pathlib
import subprocess
import sys

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "python" / "examples" / "response_plot.py"


def test_the_plot_example_draws_a_picture(tmp_path):
    picture = tmp_path / "plot.png"
    subprocess.run([sys.executable, str(EXAMPLE), str(picture)], check=True, env=os.environ)
    header = picture.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n"
    width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
    assert (width, height) == (1000, 550)
