# Sourced by the scripts that build Debian's own sources (scripts/build-windows,
# scripts/build-linux-wx): a deb-src entry for the main archive, made from the machine's own
# apt sources when there is none, so that no host name is kept in this repository.
# The sourcing script defines log and die.

has_deb_src() {
    grep -qsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*[[:space:]]deb-src([[:space:]]|$)' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}
write_deb_src() {
    local out=/etc/apt/sources.list.d/dravelink-deb-src.sources
    local f
    local -a files=()
    for f in /etc/apt/sources.list.d/*.sources; do [[ -f $f && $f != "$out" ]] && files+=("$f"); done
    if [[ ${#files[@]} -gt 0 ]]; then
        # deb822: copy each "Types: deb" stanza as deb-src, without security suites.
        awk -v RS= -v ORS='\n\n' '
            {
                n = split($0, line, "\n"); types = ""; uris = ""; suites = ""; keep = ""
                for (i = 1; i <= n; i++) {
                    l = line[i]
                    if (l ~ /^#/) continue
                    if (l ~ /^Types:/)  { types = l; continue }
                    if (l ~ /^URIs:/)   { uris = l }
                    if (l ~ /^Suites:/) {
                        m = split(substr(l, 8), s, /[ \t]+/); suites = ""
                        for (j = 1; j <= m; j++)
                            if (s[j] != "" && s[j] !~ /security/) suites = suites " " s[j]
                        continue
                    }
                    if (l ~ /^Enabled:[ \t]*no/) { types = ""; break }
                    keep = keep l "\n"
                }
                if (types !~ /(^|[ \t])deb([ \t]|$)/ || uris == "" || uris ~ /security/ || suites == "")
                    next
                printf "Types: deb-src\nSuites:%s\n%s\n", suites, keep
            }' "${files[@]}" >"$out.tmp"
    fi
    if [[ ! -s $out.tmp && -f /etc/apt/sources.list ]]; then
        # one-line format: "deb [opts] URI SUITE COMPONENTS..." -> deb-src, without security.
        out=/etc/apt/sources.list.d/dravelink-deb-src.list
        awk '$1 == "deb" && $0 !~ /security/ { $1 = "deb-src"; print }' \
            /etc/apt/sources.list >"$out.tmp"
    fi
    [[ -s $out.tmp ]] || { rm -f "$out.tmp"; die "found no apt entry for the main archive to derive a deb-src entry from"; }
    mv "$out.tmp" "$out"
    log "added $out:"
    sed 's/^/    /' "$out"
}
