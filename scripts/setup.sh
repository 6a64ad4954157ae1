#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the printouts need, and the browser
# tests' npm package, when missing; clang with its sanitizer and libFuzzer runtimes (and llvm's
# symbolizer) for the checking builds.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsodium-dev libcairo2-dev libpango1.0-dev libjpeg-dev
  fonts-noto-cjk poppler-utils
  libcpp-httplib-dev libfontconfig-dev
  cups-daemon cups-client cups-filters
  chromium
  clang libclang-rt-14-dev llvm-14
)
# The browser tests run on Node.js; a machine that has its own keeps it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' one npm package, at the version the lock file pins; installed again only
# when the lock file changed since the last install.
browser_tests=tests/screen/browser
cd "$(dirname "$0")/.."
if ! cmp -s "$browser_tests/package-lock.json" "$browser_tests/node_modules/.qx-installed-lock"; then
  (cd "$browser_tests" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$browser_tests/package-lock.json" "$browser_tests/node_modules/.qx-installed-lock"
fi
