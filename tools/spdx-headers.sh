#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright and licence lines at the top of every file of the project (the REUSE
# convention). Files that cannot carry a comment are covered by REUSE.toml and skipped.
#   --check  lists every file without the two lines and fails if there is one
#   --fix    adds the two lines to those files, in the file's comment syntax, after a first
#            line that must stay first (#!, <?xml, <!DOCTYPE)
# Usage: tools/spdx-headers.sh --check|--fix [file...]   (default: every file of the project)
set -euo pipefail
cd "$(dirname "$0")/.."

copyright_line='SPDX-FileCopyrightText: 2026 The Glowolamacz developers'
licence_line='SPDX-License-Identifier: GPL-3.0-or-later'

mode=${1:-}
[ "$mode" = --check ] || [ "$mode" = --fix ] || {
    echo "usage: $0 --check|--fix [file...]" >&2
    exit 2
}
shift

# The paths REUSE.toml annotates, as shell patterns ("**" reaches into sub-folders).
mapfile -t covered < <(awk '/^path *= *\[/ { inside = 1 } inside { print } /\]/ { inside = 0 }' \
    REUSE.toml | grep -o '"[^"]*"' | tr -d '"')
is_covered() {
    local pattern
    for pattern in "${covered[@]}"; do
        # shellcheck disable=SC2053  # the pattern is meant to match as a glob
        [[ $1 == ${pattern//\*\*/*} ]] && return 0
    done
    return 1
}

# The comment that opens and closes a line in this file, or nothing for an unknown kind.
comment_of() {
    case "$1" in
        *.cpp | *.h) echo '// |' ;;
        *.md | *.htm | *.html | *.xml | *.xml.in) echo '<!-- | -->' ;;
        *.css) echo '/* | */' ;;
        *.[1-9]) echo '.\" |' ;;
        *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.toml | *.yml | *.yaml | \
            *.desktop | *.desktop.in | *.dict | *.supp | .clang-format | .gitignore | .ci/* | \
            debian/control | debian/rules | debian/*.install | debian/*.links | \
            debian/*.manpages | debian/*.docs | debian/watch | debian/source/options | \
            debian/source/lintian-overrides | debian/*.lintian-overrides)
            echo '# |' ;;
    esac
}

has_header() {
    local top
    top=$(head -n 6 "$1")
    [[ $top == *"$copyright_line"* && $top == *"$licence_line"* ]]
}

# A first line that has to stay first: an interpreter line, an XML declaration, a doctype.
keeps_first_line() {
    local first
    first=$(head -n 1 "$1")
    [[ $first == '#!'* || $first == '<?xml'* || $first == '<!DOCTYPE'* || $first == '<!doctype'* ]]
}

add_header() {
    local file=$1 syntax open close tmp
    syntax=$(comment_of "$file")
    open=${syntax%%|*}
    close=${syntax#*|}
    tmp=$(mktemp)
    {
        keeps_first_line "$file" && head -n 1 "$file"
        printf '%s%s%s\n' "$open" "$copyright_line" "$close"
        printf '%s%s%s\n' "$open" "$licence_line" "$close"
        if keeps_first_line "$file"; then tail -n +2 "$file"; else cat "$file"; fi
    } >"$tmp"
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
}

if [ $# -gt 0 ]; then
    files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard | sort -u)
else
    mapfile -t files < <(find . -path ./build -prune -o -path ./.git -prune -o -type f -print |
        sed 's|^\./||' | sort)
fi

missing=()
unknown=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue  # deleted but not yet committed
    [ "$file" = LICENSE ] && continue
    is_covered "$file" && continue
    has_header "$file" && continue
    if [ -z "$(comment_of "$file")" ]; then
        unknown+=("$file")
    elif [ "$mode" = --fix ]; then
        add_header "$file"
        echo "header added: $file"
    else
        missing+=("$file")
    fi
done

status=0
if [ ${#missing[@]} -gt 0 ]; then
    echo "files without the SPDX copyright and licence lines (tools/spdx-headers.sh --fix adds them):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    status=1
fi
if [ ${#unknown[@]} -gt 0 ]; then
    echo "files that cannot carry a comment and are not covered by REUSE.toml:" >&2
    printf '  %s\n' "${unknown[@]}" >&2
    status=1
fi
[ $status -eq 0 ] && [ "$mode" = --check ] && echo "licence check: every file carries or is covered by the SPDX lines"
exit $status
