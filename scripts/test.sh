#!/usr/bin/env bash
# Installs what is missing, builds the shipped i686 program and the x86_64
# test build, and runs every test headless under Wine.
# Variables: BUILD_ROOT (default <repo>/build). Arguments go to ctest, e.g. -R Driver.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
echo "== Checking formatting"
bash scripts/check-sources.sh
source scripts/build.sh
source scripts/package.sh

echo "== Building i686 (shipped build) in $BUILD_ROOT/i686"
zolt_build i686 "$BUILD_ROOT/i686"
echo "== Building x86_64 (test build) in $BUILD_ROOT/x86_64"
zolt_build x86_64 "$BUILD_ROOT/x86_64"
zolt_check_imports "$BUILD_ROOT/i686"
zolt_check_imports "$BUILD_ROOT/x86_64"
echo "== Checking layers"
bash scripts/check-layers.sh "$BUILD_ROOT/x86_64" "$BUILD_ROOT/i686"

echo "== Packing, signing and checking the sparse package"
zolt_make_package "$BUILD_ROOT/package" "$(zolt_product_version)"
python3 scripts/check-package.py "$BUILD_ROOT/package/ZOLT.msix" "$BUILD_ROOT/package/ZOLT.cer"

# A few seconds per target: enough to catch a broken invariant that the seeds
# reach, short enough for every run.
echo "== Fuzzing the text layer briefly"
bash scripts/fuzz.sh 5

echo "== Running the tests under Wine"
export BUILD_DIR=$BUILD_ROOT/x86_64
# A test program that Wine did not start at all gets one more start
# (scripts/wine-test.sh); a test that fails runs once and fails the suite.
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash scripts/under-xvfb.sh ctest --test-dir "$BUILD_DIR" --output-on-failure "$@"
