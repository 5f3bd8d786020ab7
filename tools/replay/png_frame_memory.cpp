#include "tools/replay/png_frame_memory.h"

#include <malloc.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "tools/replay/png_frame.h"

namespace tools {

namespace {

// One frame's blocks and a few more, for each frame written at once; beyond that the block
// kept longest goes back to the system (those of plain malloc() come back each frame and are
// never asked for again).
constexpr std::size_t most_kept = most_frames_written_at_once * 16;

class KeptBlocks {
public:
    ~KeptBlocks() {
        for (const Block& block : blocks_) std::free(block.memory);
    }

    // A kept block of at least `size` bytes and not much more, or a new one.
    void* take(std::size_t size) {
        {
            const std::lock_guard lock(mutex_);
            for (auto block = blocks_.begin(); block != blocks_.end(); ++block)
                if (block->size >= size && block->size <= 2 * size + 64) {
                    void* memory = block->memory;
                    blocks_.erase(block);
                    return memory;
                }
        }
        return std::malloc(size);
    }

    // Also for blocks from plain malloc(): libpng made some before it was told of us.
    void give_back(void* memory) {
        if (!memory) return;
        void* oldest = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (blocks_.size() == most_kept) {
                oldest = blocks_.front().memory;
                blocks_.erase(blocks_.begin());
            }
            blocks_.push_back({memory, malloc_usable_size(memory)});
        }
        std::free(oldest);
    }

private:
    struct Block {
        void* memory;
        std::size_t size;
    };
    std::mutex mutex_;
    std::vector<Block> blocks_;
};

KeptBlocks kept;

png_voidp take(png_structp, png_alloc_size_t size) { return kept.take(size); }
void give_back(png_structp, png_voidp memory) { kept.give_back(memory); }

}  // namespace

void keep_frame_memory(const PngLibrary& libpng, png_structp png) {
    libpng.set_mem_fn(png, nullptr, take, give_back);
}

}  // namespace tools
