/*
 * Gets the fingerprint from the drawing file's own content builder.
 */
#include "mainwindow/suivi_modifications.h"

#include "mainwindow/fichier_dessin.h"

QString EmpreinteDessin(const Etude& étude)
{
    return ContenuFichierDessin(étude, VarianteDessin::Empreinte);
}
