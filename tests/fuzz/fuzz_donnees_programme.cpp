// Les fichiers de données du dossier programme lus par les sous-systèmes : coefficients
// de réduction b, températures de base des départements, fiche météo d'une commune,
// hauteurs par défaut des masques lointains, planchers chauffants choisis
// (« Planchers.ini », réécrit puis relu à l'identique). Les mêmes octets passent par
// chacun.

#include "fuzz_commun.h"

#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/liste_choix.h"
#include "floorheating/planchers_ini.h"
#include "heatloss/coefficients_b.h"
#include "heatloss/departements.h"
#include "heatloss/meteo.h"
#include "sunpath/masques_lointains.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    const QString contenu = DécodeTexteFichier(octets);

    // « Coefficients-b.txt » : ses éléments dans la grille du sélecteur.
    LectureSéquentielle lecture(contenu);
    QStringList éléments;
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments << e.texte;
    const Grille b = GrilleCoefficientsB(éléments, Couleurs::Blanc);
    Exige(b.lignes() > éléments.size(), "une ligne par élément");
    for (const QString& élément : éléments)
        (void)EstLigneValeurB(élément);

    // Les départements : quelques numéros, la Corse comprise.
    for (const int numéro : {1, 20, 29, 75, 974})
        (void)TempératureBaseDansContenu(contenu, numéro, Départements::NomFichier);

    // La fiche d'une commune.
    Météo::FicheCommune fiche;
    QString erreur;
    if (!Météo::AnalyseFiche(octets, QStringLiteral("Commune.met"), &fiche, &erreur))
        Exige(!erreur.isEmpty(), "un refus a son message");

    // Les hauteurs par défaut des masques lointains, puis la feuille tournée.
    Grille masques;
    MasquesLointains::RemplitParDéfaut(masques, octets);
    for (const int orientation : {0, 1250, 3600})
        (void)MasquesLointains::Tourne(masques, orientation);

    // « Planchers.ini ».
    const QList<EnregistrementPlanchersIni> planchers = LitPlanchersIni(octets);
    for (const EnregistrementPlanchersIni& p : planchers) {
        (void)p.nom();
        (void)p.couches();
    }
    ListeChoix types;
    RemplitTypesPlancherChauffant(planchers, types);
    // Réécrit puis relu : les mêmes planchers, les mêmes textes de cases (les noms qui
    // tiennent un guillemet ne sont jamais écrits).
    QList<EnregistrementPlanchersIni> écrivables;
    for (const EnregistrementPlanchersIni& p : planchers)
        if (!(p.position + p.revêtement + p.fichier).contains(u'"'))
            écrivables << p;
    const QByteArray réécrit = OctetsPlanchersIni(écrivables);
    if (ToutEnWindows1252(octets) && RelectureSansAmbiguïté(réécrit)) {
        const QList<EnregistrementPlanchersIni> relus = LitPlanchersIni(réécrit);
        Exige(relus.size() == écrivables.size(), "autant de planchers relus");
        for (qsizetype i = 0; i < relus.size(); ++i) {
            const EnregistrementPlanchersIni& a = écrivables.at(i);
            const EnregistrementPlanchersIni& b = relus.at(i);
            Exige(a.position == b.position && a.revêtement == b.revêtement && a.fichier == b.fichier
                      && a.couches() == b.couches(),
                  "« Planchers.ini » réécrit et relu");
        }
    }
    return 0;
}
