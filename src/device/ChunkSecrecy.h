#pragma once

// Whether bytes on the hub's line may hold a secret: a network password or WEP key as typed, or the
// stored network password read back. Nothing writes such bytes, or a text made of them, to a log.
enum class ChunkSecrecy { Plain, MayHoldSecret };
