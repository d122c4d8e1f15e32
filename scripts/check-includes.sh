#!/usr/bin/env bash
# Finds the includes that go the wrong way: a file of one library that includes a library outside what it links, and a
# header of gameCore that includes a folder that comes after its own in app → state → world → actors → ui → views.
# Prints each as FILE:LINE and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each library links, as the top CMake files say; what they link in turn is open to it too.
links='
sulo.CoreModule:
engine:sulo.CoreModule
gameProtocal:sulo.CoreModule
gameConfigs:sulo.CoreModule
gameBase:sulo.CoreModule engine
gameCore:sulo.CoreModule engine gameBase gameProtocal gameConfigs
startup:gameCore
packer:engine gameBase gameCore startup
sandbox:sulo.CoreModule gameProtocal gameConfigs
'

grep -rnE --include='*.h' --include='*.cpp' '^#include "[^"/]+/' src packer sandbox |
    awk -v links="$links" '
        function reach(library, i, n, named) {
            if (library in open) return
            open[library] = library
            n = split(direct[library], named, " ")
            for (i = 1; i <= n; i++) {
                reach(named[i])
                open[library] = open[library] " " open[named[i]]
            }
        }
        BEGIN {
            n = split(links, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (split(lines[i], part, ":") < 2) continue
                direct[part[1]] = part[2]
            }
            for (library in direct) {
                reach(library)
                m = split(open[library], named, " ")
                for (j = 1; j <= m; j++) linked[library, named[j]] = 1
            }
            layers = "app state world actors ui views"
            m = split(layers, named, " ")
            for (j = 1; j <= m; j++) rank[named[j]] = j
        }
        {
            # FILE:LINE:#include "TARGET/..."
            file = $0; sub(/:.*/, "", file)
            line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
            target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
            split(file, from, "/")
            split(target, to, "/")
            library = from[1] == "src" ? from[2] : from[1]
            if (to[1] in direct && to[1] != library && !linked[library, to[1]]) {
                printf "%s:%s: %s does not link %s (%s)\n", file, line, library, to[1], target
                bad++
            }
            if (library == "gameCore" && to[1] == "gameCore" && file ~ /\.h$/ && rank[to[2]] > rank[from[3]]) {
                printf "%s:%s: a header of %s includes %s, which comes after it\n", file, line, from[3], target
                bad++
            }
        }
        END { exit bad > 0 }
    ' || {
    cat >&2 <<'TEXT'
Each include above goes against the way the libraries and gameCore's folders depend on each other.
Declare the type ahead in the header (class X;) and include its header in the source, or move the code to the folder
where it belongs.
TEXT
    exit 1
}
