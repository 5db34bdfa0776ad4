#pragma once

// Removes the temporary files that writers killed in mid-write left in the
// data root, in its "student" folder and in every folder under "teacher"
// (links are not followed): only files named as this program names its temporaries, and only
// those whose writing process no longer runs. Called once at start-up.
void RemoveStaleTemporaries();
