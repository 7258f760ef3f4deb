"""The native part of the Python package kalvex, kalvex._kalvex, built with
CMake from the tree around this folder (the same core libraries as
kalvex-calc, without Qt), then put into the package beside its Python files.

KALVEX_JOBS sets how many jobs build at once (default: one per processor).
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent.parent


def version():
    project = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Kalvex VERSION ([0-9.]+)", project).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(
            [
                "cmake", "-S", str(ROOT), "-B", str(build),
                "-DCMAKE_BUILD_TYPE=Release",
                "-DKALVEX_BUILD_GUI=OFF",
                "-DBUILD_TESTING=OFF",
                "-DKALVEX_BUILD_BENCHMARKS=OFF",
                "-DKALVEX_BUILD_PYTHON=ON",
                f"-DPython_EXECUTABLE={sys.executable}",
            ],
            check=True,
        )
        jobs = os.environ.get("KALVEX_JOBS", str(os.cpu_count() or 1))
        subprocess.run(
            ["cmake", "--build", str(build), "--target", "kalvex_python", "-j", jobs],
            check=True,
        )
        built = build / "python" / "kalvex" / pathlib.Path(self.get_ext_filename(ext.name)).name
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=version(),
    ext_modules=[Extension("kalvex._kalvex", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
