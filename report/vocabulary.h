// vocabulary: every word of the report, as constant tables of Spanish text.
//
// Each entry is a NUL-terminated ISO-8859-1 byte string, written to standard
// output unchanged. The only bytes above 0x7F are 0xED (i acute, written
// "\355"), 0xF1 (n tilde, "\361") and 0xF3 (o acute, "\363"); words such as
// "Magnetico" and "del corazon" carry no accent, and the spellings
// ("equlibrar", "augosto", "intelligencia") are the report's own.
//
// Tables are indexed by the fields of a kin_reading, never bounds-checked:
//   seal_names[seal], seal_powers[guide]   seal or guide, 0..19
//   tone_names[tone], tone_names[moon]     tone 0..12; moon 0..13, where
//                                          13 is the day out of time
//   colour_names[colour]                   0..3
//   month_names[month - 1]                 month 1..12
#pragma once

#include <array>

namespace kinday {

inline constexpr std::array<const char*, 20> seal_names{
    "Dragon",               // 0
    "Viento",               // 1
    "Noche",                // 2
    "Semilla",              // 3
    "Serpiente",            // 4
    "Conector de Mundos",   // 5
    "Mano",                 // 6
    "Estrella",             // 7
    "Luna",                 // 8
    "Perro",                // 9
    "Mono",                 // 10
    "Humano",               // 11
    "Caminante de Cielos",  // 12
    "Hechicero",            // 13
    "Aguila",               // 14
    "Guerrero",             // 15
    "Tierra",               // 16
    "Espejo",               // 17
    "Tormenta",             // 18
    "Sol"                   // 19
};

// What the seal does: "Yo <tone verb> para <seal verb>,".
inline constexpr std::array<const char*, 20> seal_verbs{
    "nutrir",       // 0
    "comunicar",    // 1
    "so\361ar",     // 2
    "objetivar",    // 3
    "sobrevivir",   // 4
    "equlibrar",    // 5
    "saber",        // 6
    "embellezar",   // 7
    "purificar",    // 8
    "amar",         // 9
    "jugar",        // 10
    "influencar",   // 11
    "explorar",     // 12
    "encantar",     // 13
    "crear",        // 14
    "preguntar",    // 15
    "desarrollar",  // 16
    "reflejar",     // 17
    "catalizar",    // 18
    "iluminar"      // 19
};

// What the seal is: "<tone action> <seal essence>.".
inline constexpr std::array<const char*, 20> seal_essences{
    "ser",                // 0
    "aliento",            // 1
    "intuici\363n",       // 2
    "conocimiento",       // 3
    "instinto",           // 4
    "oportunidad",        // 5
    "curaci\363n",        // 6
    "arte",               // 7
    "flujo",              // 8
    "lealtad",            // 9
    "ilusion",            // 10
    "sabiduria",          // 11
    "despertamiento",     // 12
    "receptividad",       // 13
    "mente",              // 14
    "impavidez",          // 15
    "sincronizaci\363n",  // 16
    "orden",              // 17
    "energ\355a",         // 18
    "vida"                // 19
};

// The seal's cell; one phrase per four consecutive seals (seal / 4).
inline constexpr std::array<const char*, 20> seal_cells{
    "la entrada",      // 0
    "la entrada",      // 1
    "la entrada",      // 2
    "la entrada",      // 3
    "el proveer",      // 4
    "el proveer",      // 5
    "el proveer",      // 6
    "el proveer",      // 7
    "el proceso",      // 8
    "el proceso",      // 9
    "el proceso",      // 10
    "el proceso",      // 11
    "el rendimiento",  // 12
    "el rendimiento",  // 13
    "el rendimiento",  // 14
    "el rendimiento",  // 15
    "la matriz",       // 16
    "la matriz",       // 17
    "la matriz",       // 18
    "la matriz"        // 19
};

// The seal's power, also read through the guide.
inline constexpr std::array<const char*, 20> seal_powers{
    "del nacimiento",            // 0
    "del esp\355ritu",           // 1
    "de la abundancia",          // 2
    "del florecimiento",         // 3
    "de la fuerza de vida",      // 4
    "de la muerte",              // 5
    "del cumplimiento",          // 6
    "de la elegancia",           // 7
    "del agua universal",        // 8
    "del corazon",               // 9
    "de la magia",               // 10
    "de la voluntad libre",      // 11
    "del espacio",               // 12
    "de la eternidad",           // 13
    "de la vision",              // 14
    "de la intelligencia",       // 15
    "de la navigaci\363n",       // 16
    "de la interminabilidad",    // 17
    "de la auto-generaci\363n",  // 18
    "del fuego universal"        // 19
};

// Tone names, and moon names by moon index; entry 13 is the day out of time.
inline constexpr std::array<const char*, 14> tone_names{
    "Magnetico",               // 0
    "Lunar",                   // 1
    "Electrico",               // 2
    "Auto-Existente",          // 3
    "Arm\363nico",             // 4
    "R\355tmico",              // 5
    "Resonante",               // 6
    "Galactico",               // 7
    "Solar",                   // 8
    "Planetario",              // 9
    "Espectral",               // 10
    "Cristal",                 // 11
    "C\363smico",              // 12
    "Un dia fuera del tiempo"  // 13
};

inline constexpr std::array<const char*, 13> tone_names_lower{
    "magnetico",       // 0
    "lunar",           // 1
    "electrico",       // 2
    "auto-existente",  // 3
    "arm\363nico",     // 4
    "r\355tmico",      // 5
    "resonante",       // 6
    "galactico",       // 7
    "solar",           // 8
    "planetario",      // 9
    "espectral",       // 10
    "cristal",         // 11
    "c\363smico"       // 12
};

inline constexpr std::array<const char*, 13> tone_verbs{
    "unifico",      // 0
    "polarizo",     // 1
    "activo",       // 2
    "defino",       // 3
    "autorizo",     // 4
    "organizo",     // 5
    "canalizo",     // 6
    "armonizo",     // 7
    "pulso",        // 8
    "perfectiono",  // 9
    "disuelvo",     // 10
    "dedico",       // 11
    "aguanto"       // 12
};

inline constexpr std::array<const char*, 13> tone_actions{
    "Atraiendo",        // 0
    "Estabilizando",    // 1
    "Vinculando",       // 2
    "Mediendo",         // 3
    "Ordenando",        // 4
    "Balanceando",      // 5
    "Inspirando",       // 6
    "Modelando",        // 7
    "Realizando",       // 8
    "Produciendo",      // 9
    "Liberando",        // 10
    "Universalizando",  // 11
    "Transcendiendo"    // 12
};

inline constexpr std::array<const char*, 13> tone_powers{
    "del proposito",           // 0
    "del desaf\355o",          // 1
    "del servicio",            // 2
    "de la forma",             // 3
    "del resplandor",          // 4
    "de la igualdad",          // 5
    "de la armonizaci\363n",   // 6
    "de la integridad",        // 7
    "de la intenci\363n",      // 8
    "de la manifestaci\363n",  // 9
    "de la liberaci\363n",     // 10
    "de la cooperaci\363n",    // 11
    "de la presencia"          // 12
};

// Colour of the seal: red, white, blue, yellow.
inline constexpr std::array<const char*, 4> colour_names{"Rojo", "Blanco",
                                                         "Azul", "Amarillo"};

inline constexpr std::array<const char*, 12> month_names{
    "enero",       // 0
    "febrero",     // 1
    "marzo",       // 2
    "abril",       // 3
    "mayo",        // 4
    "junio",       // 5
    "julio",       // 6
    "augosto",     // 7
    "septiembre",  // 8
    "octubre",     // 9
    "noviembre",   // 10
    "diciembre"    // 11
};

}  // namespace kinday
