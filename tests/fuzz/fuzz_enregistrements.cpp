// Les enregistrements texte du plan : champs et parties, pièce, données de pièce,
// compositions, parois, baies, boucles. Le premier octet choisit le lecteur ; un
// enregistrement lu puis réécrit se relit et se réécrit à l'identique.

#include "fuzz_commun.h"

#include "core/cp1252.h"
#include "core/enregistrement_boucle.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"

namespace {

// Lire, écrire, relire, réécrire : la relecture de l'écrit s'écrit à l'identique.
template <class Lire, class Écrire>
void Stable(const QString& texte, Lire lire, Écrire écrire)
{
    const auto lu = lire(texte);
    if (!lu)
        return;
    const auto écrit = écrire(*lu);
    if (!écrit)
        return;
    const auto relu = lire(écrit.valeur());
    Exige(bool(relu), "un enregistrement écrit se relit");
    const auto réécrit = écrire(*relu);
    Exige(bool(réécrit) && réécrit.valeur() == écrit.valeur(), "la seconde écriture est la première");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    if (taille < 1)
        return 0;
    const QString texte = DécodeTexteFichier(Octets(données + 1, taille - 1));
    switch (données[0] % 7) {
    case 0: {
        for (const QChar séparateur : {SéparateurChamps, SéparateurParties}) {
            const int n = NombreChamps(texte, séparateur);
            QStringList champs;
            for (int k = 1; k <= n; ++k) {
                const auto champ = Champ(texte, k, séparateur);
                Exige(champ.has_value(), "champ existant");
                champs << *champ;
            }
            Exige(!Champ(texte, n + 1, séparateur) && !Champ(texte, 0, séparateur), "champ absent");
            if (const auto écrit = ÉcritChamps(champs, séparateur))
                Exige(texte.startsWith(écrit.valeur()), "champs réécrits");
            if (n > 0) {
                QString copie = texte;
                Exige(bool(RemplaceChamp(copie, n, QStringLiteral("x"), séparateur)), "champ remplacé");
                Exige(Champ(copie, n, séparateur) == QStringLiteral("x"), "champ relu");
            }
            QStringList parties;
            for (int i = 1; const auto partie = Partie(texte, i, séparateur); ++i)
                parties << *partie;
            if (const auto jointes = JointParties(parties, séparateur))
                Exige(jointes.valeur() == texte, "parties rejointes");
        }
        break;
    }
    case 1:
        Stable(texte, LitEnregistrementPièce, ÉcritEnregistrementPièce);
        break;
    case 2:
        Stable(texte, LitDonnéesPièce, ÉcritDonnéesPièce);
        break;
    case 3:
        Stable(texte, LitComposition, ÉcritComposition);
        break;
    case 4:
        Stable(texte, [](const QString& t) { return LitParoi(t); }, ÉcritParoi);
        Stable(texte, [](const QString& t) { return LitParoi(t, 2); }, ÉcritParoi);
        (void)RenumérotéParoi(texte, 7, 2);
        // Le mur se découpe-t-il ? La même réponse que la lecture de ses parties.
        Exige(ParoiSeDécoupe(texte, 7, 3, 2) == PartiesDuMur(texte, 7, 3, 2).has_value(), "découpe d'un mur");
        Exige(ParoiSeDécoupe(texte, 7) == PartiesDuMur(texte, 7).has_value(), "découpe d'un mur, grille livrée");
        // Le découpage lu dans l'enregistrement : ses parties mises bout à bout le refont.
        if (const std::optional<DécoupageParoi> d = DécoupageDeParoi(texte, 2)) {
            Exige(d->parties >= 0 && d->parties <= PartiesParoiMax, "nombre de parties");
            Exige(TextesPartiesParoi(texte, *d).join(QString()) == texte, "parties du découpage");
        }
        break;
    case 5:
        Stable(texte, [](const QString& t) { return std::optional(LitListeBaies(t)); }, ÉcritListeBaies);
        break;
    case 6:
        Stable(texte, [](const QString& t) { return std::optional(LitEnregistrementBoucle(t)); },
               ÉcritEnregistrementBoucle);
        break;
    }
    return 0;
}
