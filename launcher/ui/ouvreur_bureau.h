#pragma once
// Ouverture d'un document par le programme que le bureau lui associe
// (QDesktopServices::openUrl sur l'adresse du fichier, jamais une ligne de commande).

#include "launcher/dossiers_etudes.h"

class OuvreurBureau : public OuvreurDocument {
public:
    bool ouvre(const QString& chemin) override;
};
