#pragma once
// Visibilité des symboles de la bibliothèque partagée Obliquo.

#include <QtGlobal>

#if defined(OBLIQUO_CONSTRUCTION)
#define OBLIQUO_EXPORT Q_DECL_EXPORT
#else
#define OBLIQUO_EXPORT Q_DECL_IMPORT
#endif
