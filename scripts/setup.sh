# Shared by ./play and ./check, which source it from the top of the repository.

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# A fresh etcd-server would start a cluster of its own, and again at every boot. The tests start theirs.
install_without_services() (
    local policy=/usr/sbin/policy-rc.d
    if [[ ! -e $policy ]]; then
        trap 'as_root rm -f /usr/sbin/policy-rc.d' EXIT
        printf '#!/bin/sh\nexit 101\n' | as_root tee $policy >/dev/null
        as_root chmod +x $policy
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
    if [[ " $* " == *" etcd-server "* ]] && command -v systemctl >/dev/null; then
        as_root systemctl disable etcd.service || true
    fi
)

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# install_packages LIST...: installs those of the listed packages that are missing.
install_packages() {
    local installed missing
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' 2>/dev/null |
        sed -n 's/^installed //p') || true
    mapfile -t missing < <(grep -hvE '^(#|$)' "$@" | grep -vxFf <(echo "$installed"))
    # By command, since a Node.js from elsewhere brings its own npm and conflicts with Debian's.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]} > 0)) || return 0

    if is_debian_12; then
        echo "Installing ${missing[*]}"
        as_root apt-get update
        install_without_services "${missing[@]}"
    else
        echo "This is not Debian 12. If the build fails, install what your system has for: ${missing[*]}" >&2
    fi
}

# The checksums of a lock file's packages. A checkout changes the file's date, but not these.
locked_checksums() {
    grep -so '"integrity": "[^"]*"' "$1" | sort
}

install_picture_sets() {
    if [[ ! -d node_modules/@iconify-json/noto || ! -d node_modules/@iconify-json/twemoji ||
        $(locked_checksums package-lock.json) != "$(locked_checksums node_modules/.package-lock.json)" ]]; then
        npm ci --ignore-scripts --no-audit --no-fund
    fi
}

# build PRESET FOLDER [TARGET...]: configures on first use, then builds what is stale.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(compile_jobs)" ${1:+--target "$@"}
}

# One for each core, as far as the memory goes: a folder's sources compile as one unit, which can take over 1 GB.
compile_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1500000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}
