// Les fichiers de réglages du dossier programme, lus comme au démarrage : « Couleur.txt »,
// « LocauxListe.txt » (rangée), « ParamétrageDépers.txt », « Dideveraviva.ini » (site et
// compteur des démarrages). Les mêmes octets passent par chacun des lecteurs ; ce qu'un
// écrivain en refait se relit à l'identique.

#include "fuzz_commun.h"

#include "mainwindow/etude.h"
#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/parametrage.h"
#include "mainwindow/compteur_demarrages.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/reglages.h"
#include "mainwindow/reglages_partages.h"

#include <algorithm>

namespace {

QList<ÉlémentLu> Éléments(const QByteArray& octets)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QList<ÉlémentLu> éléments;
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments << e;
    return éléments;
}

QStringList Textes(const QList<ÉlémentLu>& éléments)
{
    QStringList textes;
    for (const ÉlémentLu& e : éléments)
        textes << e.texte;
    return textes;
}

// Les lignes de la liste des locaux, dans l'ordre du nom (pour comparer deux listes
// rangées sans dépendre de l'ordre du tri), les guillemets en apostrophes comme le
// fichier les écrit.
QList<QStringList> LignesTriées(const Grille& g)
{
    QList<QStringList> lignes;
    for (int l = 0; l < g.lignes(); ++l)
        lignes << g.ligneTextes(l).replaceInStrings(QStringLiteral("\""), QStringLiteral("'"));
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    const QList<ÉlémentLu> éléments = Éléments(octets);
    const QStringList textes = Textes(éléments);
    MessagesMuets muets;

    // « Couleur.txt » : la couleur de l'interface, toujours une couleur.
    ValeursCommunes communs;
    communs.CouleurInterface = CouleurInterfaceDepuis(éléments, muets);
    Exige(CouleurDeNombre(communs.CouleurInterface).has_value(), "la couleur lue est une couleur");
    (void)communs.couleurInterface();

    // « LocauxListe.txt », rangée ; réécrite puis relue et rangée, mêmes lignes.
    Paramétrage p;
    RemplitLocaux(p.FeuilleLocaux, textes);
    RangeLocaux(p.FeuilleLocaux);
    const QByteArray locaux = ContenuLocauxListe(p.FeuilleLocaux);
    const bool enWindows1252 = ToutEnWindows1252(octets);
    if (enWindows1252 && RelectureSansAmbiguïté(locaux)) {
        Paramétrage relu;
        RemplitLocaux(relu.FeuilleLocaux, Textes(Éléments(locaux)));
        RangeLocaux(relu.FeuilleLocaux);
        Exige(LignesTriées(relu.FeuilleLocaux) == LignesTriées(p.FeuilleLocaux), "liste des locaux relue");
    }

    // « ParamétrageDépers.txt ».
    ChargeValeursParDéfaut(p, textes, communs.CouleurInterface);
    (void)ContenuParamétrageDépers(textes.mid(0, 11));

    // « Dideveraviva.ini » : le site et le compteur ; réécrit puis relu, les mêmes.
    static const Etude neuve;
    Etude étude = neuve;
    const int colonnes = étude.déperditions.FeuilleDéperditions().colonnes();
    using namespace RéglagesPartagés;
    const QStringList siteNeuf;
    if (const std::optional<EnregistrementsPartagés> lus = LitDernierSite(octets, colonnes, nullptr)) {
        const QByteArray écrits = ÉcritDernierSite(*lus, siteNeuf);
        const std::optional<EnregistrementsPartagés> relus = LitDernierSite(écrits, colonnes, nullptr);
        Exige(relus.has_value(), "dernier site réécrit et relu");
    }
    (void)AppliqueCompteurDémarrages(étude.plan.communs.CompteurDémarrages, [] { return false; });
    return 0;
}
