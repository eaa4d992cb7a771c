# Reads the figures, one "name value" a line, and prints them beside their targets.

{ figure[$1] = $2; names[++count] = $1 }

function heading(text) { printf "\n%s\n", text }

# With no `most`, the figure has no target.
function show(label, name, unit, most) {
    if (!(name in figure)) { printf "  %-46s not measured\n", label; ++misses; return }
    printf "  %-46s %9.3f %-4s", label, figure[name], unit
    if (most != "") printf "  at most %8.3f  %s", most, figure[name] <= most ? "ok" : "MISSED"
    if (most != "" && figure[name] > most) ++misses
    print ""
}

function frames(bench) {
    show("median frame", bench ".median", "ms", 3 * figure["Floor.median"])
    show("99th percentile", bench ".p99", "ms", FRAME)
    show("longest frame", bench ".longest", "ms")
    show("processor time of a frame, all threads", bench ".processor", "ms")
    show("the same, on the game's thread alone", bench ".mainThread", "ms")
    show("draw calls of a frame", bench ".drawCalls", "")
    show("triangles of a frame", bench ".triangles", "")
    show("peak memory", bench ".memory", "MiB", figure["Floor.memory"] + 60)
}

END {
    FRAME = 16.7

    heading("The floor")
    show("median frame", "Floor.median", "ms")
    show("processor time of a frame, all threads", "Floor.processor", "ms")
    show("peak memory", "Floor.memory", "MiB")
    show("first frame", "Floor.firstFrame", "ms")

    heading("The home screen")
    show("first frame", "Home.firstFrame", "ms", figure["Floor.firstFrame"] + 200)
    show("home screen open", "Home.open", "ms", 2000)
    frames("Home")
    show("time asleep between frames", "Home.asleep", "%")
    show("share of one core while minimised", "Home.minimised", "%", 2)

    for (world = 1; world <= 3; ++world) {
        heading("The busiest level, in world " world)
        level = "Level/" world
        show("share of the song played", level ".progress", "%")
        frames(level)
        show("start of the song, longest frame", level ".songStart", "ms", FRAME)
        if (world == 1) show("theme switch, longest frame", level ".themeSwitch", "ms", FRAME)
        if (world == 1) show("end screen over the level, median frame", level ".endScreen", "ms")
        show("autosave, longest frame", level ".autosave", "ms", FRAME)
        show("widest gap between track and music", level ".musicGap", "ms", 20)
    }

    heading("The busiest level, with all cores busy")
    show("share of the song played", "BusyLevel/1.progress", "%")
    show("widest gap between track and music", "BusyLevel/1.musicGap", "ms", 20)

    heading("The longest frame of each screen's first open")
    for (i = 1; i <= count; ++i) {
        if (names[i] ~ /^FirstOpen\.[A-Z]/) show(substr(names[i], length("FirstOpen.") + 1), names[i], "ms", 50)
    }
    show("the level's loading screen, before GameplayUI", "FirstOpen.levelLoading", "ms")
    show("peak memory after all of them", "FirstOpen.memory", "MiB", figure["Floor.memory"] + 60)

    heading("Without drawing")
    show("mean step of a running level", "Step/1.mean", "ms", 0.25)
    show("the same, ten times as long", "Step/10.mean", "ms", 1.5 * figure["Step/1.mean"])
    show("allocations in the median quiet step", "Step/1.allocations", "", 0)
    show("quiet steps that allocate", "Step/1.allocating", "%", 0)
    show("retry of a level of " int(figure["Retry.elements"]) " elements", "Retry.time", "ms", 50)
    show("step of a scrolling list of 16 songs", "ScrollTheSongList/16.time", "us")
    show("the same, 5,000 songs", "ScrollTheSongList/5000.time", "us", 1.25 * figure["ScrollTheSongList/16.time"])
    show("autosave, its share of the frame", "AutosaveInTheFrame.time", "ms", FRAME)
    show("forced save, with the sync", "SaveToTheDisk.time", "ms")
    show("cached asset load", "CachedAssetLoad.time", "ns")
    show("  its allocations", "CachedAssetLoad.allocations", "")
    show("taking from a pool and giving back", "Pool.time", "ns")
    show("  its allocations", "Pool.allocations", "", 0)
    show("raising an event with ten listeners", "EventBus.time", "ns")
    show("  its allocations", "EventBus.allocations", "", 0)

    printf "\nTargets missed: %d\n", misses
}
