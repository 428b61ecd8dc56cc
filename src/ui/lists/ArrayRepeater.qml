import QtQuick

// Repeats its child for a fixed array or number. A view model's collection takes `PooledRepeater`.
Repeater {}
