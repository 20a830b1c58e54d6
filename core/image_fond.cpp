#include "core/image_fond.h"

#include "core/dossier_programme.h"

#include <algorithm>

std::optional<QString> CheminImageFondDessin(const QString& cheminEnregistré)
{
    const qsizetype séparateur = std::max(cheminEnregistré.lastIndexOf(u'\\'), cheminEnregistré.lastIndexOf(u'/'));
    const QString nom = cheminEnregistré.mid(séparateur + 1);
    return DossierProgramme::joint(DossierProgramme::chemin(QStringLiteral("\\DessinPlans")), nom);
}
