# Copies the .proto file IN to OUT with the package game.protocol renamed ref.protocol.
file(READ ${IN} text)
string(REPLACE "game.protocol" "ref.protocol" text "${text}")
file(WRITE ${OUT} "${text}")
