// Writes all the game's sounds and music, the same on every run: `build/quarn-sounds content/sounds`.
#include <exception>
#include <iostream>

#include "recipes.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: quarn-sounds FOLDER\n";
        return 2;
    }
    try {
        for (auto make : {quarn::MakeEffects, quarn::MakeMusic})
            for (const auto& [name, wave] : make())
                wave.Save(std::string(argv[1]) + "/" + name + ".wav");
    } catch (const std::exception& error) {
        std::cerr << "quarn-sounds: " << error.what() << '\n';
        return 1;
    }
}
