#pragma once
#include <stdexcept>
#include <string>

namespace game {

// Root of the client's errors: "raises an error" in the client means throwing one of these.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that had to be a number (or another strict format) was not.
class FormatError : public GameError {
public:
    using GameError::GameError;
};

// An argument outside what the operation accepts (null where a value is required, a bad index).
class ArgumentError : public GameError {
public:
    using GameError::GameError;
};

// A strict lookup found no entry under the key.
class KeyNotFoundError : public GameError {
public:
    using GameError::GameError;
};

// An operation called in a state that does not allow it.
class InvalidOperationError : public GameError {
public:
    using GameError::GameError;
};

// Bytes from the network or a file that do not decode (protocol, archives, saved files).
class MalformedInputError : public GameError {
public:
    using GameError::GameError;
};

// Game data that breaks the table rules (missing required key, strict field that does not parse).
class DataLoadError : public GameError {
public:
    using GameError::GameError;
};

// A failure inside or at the boundary of the script machine.
class ScriptError : public GameError {
public:
    using GameError::GameError;
};

}  // namespace game
