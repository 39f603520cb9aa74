# Sourced: finds the Debian mirror that this machine's apt already uses, so
# that no script names a mirror of its own.
#   debian_mirror <suite> [apt folder]
# Prints the first URI of the first enabled "deb" entry whose suites include
# <suite> and whose components include main, looking where apt looks (the
# folder defaults to /etc/apt): sources.list, then the .list and .sources
# files of sources.list.d in name order. Fails, printing nothing, when no
# entry fits. Entries of other suites (the security archive's) and of other
# archives (components other than main) do not fit.

debian_mirror() {
    local suite=$1 apt_dir=${2:-/etc/apt} file uri
    local files=("$apt_dir/sources.list")
    for file in "$apt_dir"/sources.list.d/*; do
        [[ $file == *.list || $file == *.sources ]] && files+=("$file")
    done
    for file in "${files[@]}"; do
        [[ -f $file ]] || continue
        if [[ $file == *.sources ]]; then
            uri=$(_debian_mirror_of_stanzas "$suite" <"$file")
        else
            uri=$(_debian_mirror_of_lines "$suite" <"$file")
        fi
        if [[ -n $uri ]]; then
            echo "${uri%/}"
            return 0
        fi
    done
    return 1
}

# One-line entries: deb [options] uri suite component...
_debian_mirror_of_lines() {
    awk -v suite="$1" '
    {
        sub(/#.*/, "")
        if ($1 != "deb") next
        field = 2
        if ($field ~ /^\[/) {
            while (field <= NF && $field !~ /\]$/) field++
            field++
        }
        uri = $field
        if ($(field + 1) != suite) next
        for (i = field + 2; i <= NF; i++) {
            if ($i == "main") { print uri; exit }
        }
    }'
}

# deb822 stanzas, separated by blank lines; a line that starts with a space
# continues the field before it, and keys are read in any case.
_debian_mirror_of_stanzas() {
    awk -v suite="$1" '
    function trimmed(text) {
        gsub(/^[ \t]+|[ \t]+$/, "", text)
        return text
    }
    function has(list, word,    words, n, i) {
        n = split(list, words, /[ \t]+/)
        for (i = 1; i <= n; i++) if (words[i] == word) return 1
        return 0
    }
    function judge(    uris) {
        if (has(field["types"], "deb") && tolower(field["enabled"]) != "no" &&
            has(field["suites"], suite) && has(field["components"], "main")) {
            split(field["uris"], uris, /[ \t]+/)
            print uris[1]
            found = 1
            exit
        }
        split("", field)
    }
    /^#/ { next }
    /^[ \t]*$/ { judge(); key = ""; next }
    /^[ \t]/ { if (key != "") field[key] = trimmed(field[key] " " $0); next }
    {
        colon = index($0, ":")
        if (colon == 0) next
        key = tolower(substr($0, 1, colon - 1))
        field[key] = trimmed(substr($0, colon + 1))
    }
    END { if (!found) judge() }'
}
