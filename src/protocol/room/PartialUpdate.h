#pragma once

// Copies one optional field of a generated record into another when the source carries it, and yields
// whether it did. The receivers of partial updates (room members, tanks, buildings, legions) take only
// the fields whose presence flag is set.
#define GAME_TAKE_PRESENT(stored, update, field) \
    ((update).field##Specified() ? ((stored).set_##field((update).field()), true) : false)
