#!/usr/bin/env bash
# Fails when an include points to a higher floor. The floors are drawn in docs/architecture.md.
cd "$(dirname "$0")/../src" || exit
grep -rn --include='*.h' --include='*.cpp' '^#include' . | awk -F: '
    BEGIN {
        count = split("engine platform,ui loca config,model,save meta shop hub analytics host,shell screens,app", floors, ",")
        for (level = 1; level <= count; level++)
            for (i = split(floors[level], rooms, " "); i > 0; i--)
                floor[rooms[i]] = level
        floor["backend"] = floor["model"]
    }
    function refuse(why) { print "src/" substr($1, 3) ":" $2 ": " why; failed = 1 }
    {
        split($1, path, "/")
        from = path[2]
        to = match($3, /"[a-z]+\//) ? substr($3, RSTART + 1, RLENGTH - 2) : ""
        isRules = from == "model" || from == "backend"

        if (!(from in floor)) refuse(from "/ is on no floor")
        else if (to == "backend" && from != "backend" && from != "app") refuse("the game reaches the backend over HTTP only")
        else if (floor[to] > floor[from]) refuse(from "/ includes " to "/, which is above it")
        else if (isRules && (to == "ui" || $3 ~ /<QQuick|<QQml|engine\/Engine\.h/)) refuse(from "/ must run without a game around it")
    }
    END { exit failed }'
