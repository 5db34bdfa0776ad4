#pragma once

// Removes the temporary files that writers killed in mid-write left in the
// data root and in its "student", "teacher", catalog, topic and subtopic
// folders: only files named as this program names its temporaries, and only
// those whose writing process no longer runs. Called once at start-up.
void RemoveStaleTemporaries();
