#include "floorheating/etude_plancher_chauffant.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"

#include <algorithm>

void RelitTypesPlancherChauffant(ListeChoix& liste)
{
    liste.vide();
    QString contenu;
    if (!LitFichierTexte(DossierProgramme::chemin(QStringLiteral("\\Planchers.ini")), &contenu))
        return;
    LectureSéquentielle l(contenu);
    QStringList enregistrement;
    ÉlémentLu e;
    while (l.élément(&e)) {
        enregistrement << e.texte;
        if (enregistrement.size() == 14) {
            const QString& revêtement = enregistrement.at(2);
            liste.ajoute(revêtement.left(std::max<qsizetype>(revêtement.size() - 4, 0)));
            enregistrement.clear();
        }
    }
    if (liste.nombre() > 0)
        liste.choisit(0);
}
