#!/usr/bin/env bash
# A throwaway PostgreSQL cluster in a folder of its own, for the score server's
# tests and benchmarks; Debian's own cluster is left alone.
#   pgcluster.sh start DIR PORT [postgres -c settings...]
#       makes the cluster in DIR (a missing or empty folder) and starts it on
#       127.0.0.1:PORT, its socket in DIR; prints the connection string
#   pgcluster.sh stop DIR
# PostgreSQL refuses to run as root: as root the cluster belongs to the
# "postgres" user (the folder is handed to it). Exits 77 when the PostgreSQL
# server programs are not installed.
set -euo pipefail

bindir=""
for d in /usr/lib/postgresql/*/bin; do
    [[ -x "$d/initdb" && -x "$d/pg_ctl" ]] && bindir="$d"
done
if [[ -z "$bindir" ]]; then
    echo "pgcluster: the PostgreSQL server programs are not installed (Debian package postgresql)" >&2
    exit 77
fi

as_owner=()
if [[ "$(id -u)" == 0 ]]; then
    as_owner=(runuser -u postgres --)
fi

command="${1:?start or stop}"
dir="${2:?folder}"
case "$command" in
start)
    port="${3:?port}"
    shift 3
    mkdir -p "$dir"
    if ((${#as_owner[@]})); then
        chown postgres: "$dir"
        # the owner must reach the folder through its parents (a test's private temp folder)
        parent="$(dirname "$dir")"
        chmod o+x "$parent"
    fi
    settings="-p $port -k $dir -c listen_addresses=127.0.0.1"
    for s in "$@"; do settings+=" -c $s"; done
    "${as_owner[@]}" "$bindir/initdb" --no-sync -D "$dir" -A trust -U board -E UTF8 >"$dir.initdb.log" 2>&1 ||
        { cat "$dir.initdb.log" >&2; exit 1; }
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir" -o "$settings" -l "$dir/server.log" -w start >/dev/null ||
        { cat "$dir/server.log" >&2; exit 1; }
    echo "host=127.0.0.1 port=$port user=board dbname=postgres"
    ;;
stop)
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir" -m fast -w stop >/dev/null
    ;;
*)
    echo "pgcluster: start or stop, not $command" >&2
    exit 2
    ;;
esac
