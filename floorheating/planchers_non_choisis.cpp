/*
 * Collects the reasons why heating loops are not calculated, or cross rooms without heat losses,
 * and turns them into French sentences. The calculation calls the `ajoute` methods loop by loop;
 * names are gathered without repeats in order of arrival, and the text is built only when a
 * message or remark is requested, once singular or plural is known. `FaitArrêtantDesBoucles`
 * supplies the common frame around the wordings of `FaitsBoucles`. The same frame serves the
 * message for the whole calculation and the remark on one loop's sheet.
 */
#include "floorheating/planchers_non_choisis.h"

#include "core/pas_pose.h"
#include "floorheating/feuille_boucle.h"

#include <algorithm>

namespace {

// « a », « a et b », « a, b et c ».
QString Énumération(const QStringList& éléments)
{
    // `value(0)` returns an empty string for an empty list, where `last()` would need at least one
    // element.
    if (éléments.size() <= 1)
        return éléments.value(0);
    return éléments.mid(0, éléments.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + éléments.last();
}

// Ajoute `élément` à la fin de `liste` s'il n'y est pas encore.
void AjouteUneFois(QStringList& liste, const QString& élément)
{
    // Comparison is by exact text, so two rooms bearing the same name count as one, in the
    // singular as well as in the list. The linear search keeps the order of first arrival.
    if (!liste.contains(élément))
        liste << élément;
}

// « la pièce « a » », « les pièces « a » et « b » » ; `de` : « de la pièce « a » », « des
// pièces « a » et « b » ».
QString PiècesNommées(const QStringList& pièces, bool de = false)
{
    QStringList nommées;
    for (const QString& p : pièces)
        nommées << QStringLiteral("« %1 »").arg(p);
    // The article follows the number of rooms: one room gives "la pièce « a »", two give "les
    // pièces « a » et « b »", and with `de` set "des pièces « a » et « b »". An empty list falls
    // into the singular form with no name after it.
    const QString article = pièces.size() > 1 ? (de ? QStringLiteral("des pièces ") : QStringLiteral("les pièces "))
                                              : (de ? QStringLiteral("de la pièce ") : QStringLiteral("la pièce "));
    return article + Énumération(nommées);
}

} // namespace

void PlanchersNonChoisis::ajoute(const QString& pièce, const QString& boucle, bool sansType)
{
    // The room enters `m_pièces` whether or not it lacks a type, so `m_piècesSansType` is always a
    // subset of it. `message` relies on this when it compares only the two sizes. A room first
    // added with a type missing stays in that subset even if a later call passes false.
    AjouteUneFois(m_pièces, pièce);
    AjouteUneFois(m_boucles, boucle);
    if (sansType) {
        AjouteUneFois(m_piècesSansType, pièce);
        AjouteUneFois(m_bouclesArrêtées, boucle);
    }
}

QString PlanchersNonChoisis::message() const
{
    if (vide())
        return {};
    const bool plusieursBoucles = m_boucles.size() > 1, plusieursPièces = m_pièces.size() > 1;
    const QString boucles = (plusieursBoucles ? QStringLiteral("les boucles ") : QStringLiteral("la boucle "))
                            + Énumération(m_boucles);
    const QString passent = plusieursBoucles ? QStringLiteral("elles passent") : QStringLiteral("elle passe");
    // Quand aucune de ces pièces n'a de type de plancher, toutes les boucles dites s'arrêtent
    // (chacune passe dans l'une d'elles) : la même phrase le dit.
    const bool toutesSansType = m_piècesSansType.size() == m_pièces.size();
    const QString manque = toutesSansType ? QStringLiteral("ni déperditions ni type de plancher chauffant")
                                          : QStringLiteral("pas de déperditions");
    const QString constat =
        plusieursPièces
            ? QStringLiteral("%1, où %2, n'ont %3 (leur dialogue n'a pas été validé).")
                  .arg(PiècesNommées(m_pièces), passent, manque)
            : QStringLiteral("%1, où %2, n'a %3 (son dialogue n'a pas été validé).")
                  .arg(PiècesNommées(m_pièces), passent, manque);
    // Les boucles arrêtées : dites ici, une fois, et par aucun autre message.
    QString arrêtées;
    if (toutesSansType) {
        arrêtées = plusieursBoucles ? QStringLiteral(" Elles ne sont pas calculées.")
                                    : QStringLiteral(" Elle n'est pas calculée.");
    } else if (!m_bouclesArrêtées.isEmpty()) {
        const bool plusieurs = m_bouclesArrêtées.size() > 1;
        arrêtées = QStringLiteral(" Sans type de plancher chauffant dans %1, %2 %3 %4.")
                       .arg(PiècesNommées(m_piècesSansType),
                            plusieurs ? QStringLiteral("les boucles") : QStringLiteral("la boucle"),
                            Énumération(m_bouclesArrêtées),
                            plusieurs ? QStringLiteral("ne sont pas calculées") : QStringLiteral("n'est pas calculée"));
    }
    // The leading space belongs to the text because the final pattern joins its last three parts
    // with nothing between them. `arrêtées` follows the same rule and can therefore be empty
    // without leaving a double space.
    const QString faire = plusieursPièces
                              ? QStringLiteral(" Valider le dialogue de chacune (un clic dans la pièce, puis "
                                               "« Propriétés ») ; son plancher chauffant s'y choisit aussi.")
                              : QStringLiteral(" Valider le dialogue de la pièce (un clic dans la pièce, puis "
                                               "« Propriétés ») ; son plancher chauffant s'y choisit aussi.");
    return QStringLiteral("%1 pour %2 : %3%4%5").arg(TextesBoucles::PlancherNonChoisi, boucles, constat, arrêtées, faire);
}

QString PlanchersNonChoisis::remarqueBoucleArrêtée(const QStringList& pièces)
{
    QString nommées = PiècesNommées(pièces);
    // This text opens a sentence, whereas `PiècesNommées` writes for the middle of one. Index 0
    // exists even for an empty list, since the article is always there.
    nommées[0] = nommées[0].toUpper();
    if (pièces.size() > 1)
        return QStringLiteral("%1 n'ont ni déperditions ni type de plancher chauffant (leur dialogue n'a pas été "
                              "validé) ; la boucle n'est pas calculée.")
            .arg(nommées);
    return QStringLiteral("%1 n'a ni déperditions ni type de plancher chauffant (son dialogue n'a pas été validé) ; "
                          "la boucle n'est pas calculée.")
        .arg(nommées);
}

void TypesPlancherManquants::ajoute(const QString& pièce, const QString& boucle)
{
    AjouteUneFois(m_pièces, pièce);
    AjouteUneFois(m_boucles, boucle);
}

QString TypesPlancherManquants::texte(const QStringList& boucles, const QStringList& pièces)
{
    // Being static, this also words a single loop's case from lists supplied by the caller,
    // independently of what an instance has collected.
    return FaitArrêtantDesBoucles(boucles, FaitsBoucles::SansTypeDePlancher(pièces));
}

QString FaitArrêtantDesBoucles(const QStringList& boucles, const QString& fait)
{
    // `fait` is placed between a colon and a semicolon, so it must start in lower case and carry
    // no final full stop. For one loop the result reads "Boucle n° 2 : fait ; la boucle n'est pas
    // calculée."
    const bool plusieurs = boucles.size() > 1;
    return QStringLiteral("%1 %2 : %3 ; %4.")
        .arg(plusieurs ? QStringLiteral("Boucles") : QStringLiteral("Boucle"), Énumération(boucles), fait,
             plusieurs ? QStringLiteral("ces boucles ne sont pas calculées")
                       : QStringLiteral("la boucle n'est pas calculée"));
}

namespace FaitsBoucles {

QString SansTypeDePlancher(const QStringList& pièces)
{
    const bool plusieurs = pièces.size() > 1;
    return QStringLiteral("%1 %2 pas de type de plancher chauffant ; le choisir dans la liste « Plancher chauffant » "
                          "du dialogue %3 (un clic dans la pièce, puis « Propriétés »), ou le créer par le bouton "
                          "« + » de cette liste")
        .arg(PiècesNommées(pièces), plusieurs ? QStringLiteral("n'ont") : QStringLiteral("n'a"),
             plusieurs ? QStringLiteral("de chacune") : QStringLiteral("de la pièce"));
}

QString PlancherHorsÉtude(const QString& plancher, const QStringList& pièces)
{
    const bool plusieurs = pièces.size() > 1;
    return QStringLiteral("le plancher « %1 » %2 n'est pas parmi les planchers choisis pour l'étude ; le cocher "
                          "dans la fenêtre des types de plancher (le bouton « + » de la liste « Plancher chauffant » "
                          "du dialogue %3 : un clic dans la pièce, puis « Propriétés »), puis « Valider les planchers "
                          "sélectionnés », ou choisir dans cette liste un plancher de l'étude")
        .arg(plancher, PiècesNommées(pièces, true),
             plusieurs ? QStringLiteral("de l'une d'elles") : QStringLiteral("de la pièce"));
}

QString PlancherIncomplet(const QString& plancher)
{
    return QStringLiteral("le plancher « %1 » est incomplet : il lui faut au moins une couche avec son épaisseur et "
                          "sa conductivité de chaque côté de l'axe des tubes, et le coefficient d'échange de chaque "
                          "côté")
        .arg(plancher);
}

QString PlancherSansPartage(const QString& plancher)
{
    return QStringLiteral("le plancher « %1 » ne partage pas la chaleur des tubes entre le haut et le bas")
        .arg(plancher);
}

QString PasRefusé(const QString& pas, const QStringList& pièces)
{
    const bool plusieurs = pièces.size() > 1;
    return QStringLiteral("le pas de pose « %1 » %2 n'est pas un pas que le calcul prend (de %3 à %4 m) ; le taper "
                          "dans la boîte « Pas de la grille (m) » du dialogue %5 (un clic dans la pièce, puis "
                          "« Propriétés »)")
        .arg(pas, PiècesNommées(pièces, true), TexteMasque(PasDePoseMinimal, "0.00"), TexteMasque(PasDePoseMaximal, "0.00"),
             plusieurs ? QStringLiteral("de chacune") : QStringLiteral("de la pièce"));
}

QString FichierTubesIntrouvable(const QString& fichier, const QString& libellé)
{
    return QStringLiteral("le fichier de tubes « %1.txt » de la matière « %2 » est introuvable dans le dossier "
                          "« Tubes »")
        .arg(fichier, libellé);
}

QString AucunTubeAutomatique(const QString& fichier)
{
    // These diameters are plain text, not constants: changing the automatic choice means changing
    // this sentence too. The ".txt" ending is added here, so `fichier` comes without it.
    return QStringLiteral("le fichier de tubes « %1.txt » ne propose aucun tube de diamètre extérieur compris entre "
                          "15 et 23 mm pour le diamètre « Automatique »")
        .arg(fichier);
}

QString TubeAbsent(const QString& désignation, const QString& fichier)
{
    return QStringLiteral("le tube « %1 » n'est pas dans le fichier de tubes « %2.txt », ou ses dimensions y sont "
                          "incomplètes")
        .arg(désignation, fichier);
}

QString ApportsNonÉtablis(int reprises)
{
    return QStringLiteral("la chaleur que ces boucles se donnent d'une pièce à l'autre ne s'établit pas : elle change "
                          "encore après %1 %2 du calcul. Faire passer moins de tube d'une boucle dans la pièce "
                          "principale d'une autre")
        .arg(reprises)
        .arg(reprises > 1 ? QStringLiteral("reprises") : QStringLiteral("reprise"));
}

} // namespace FaitsBoucles

void FaitsQuiArrêtentLesBoucles::ajoute(const QString& clé, const Texte& texte, const QString& boucle,
                                        const QString& pièce)
{
    // Facts are matched by `clé` alone, and the first `texte` is kept for all later calls.
    // Whatever the wording captures, such as a floor name, must therefore be part of the key, or
    // two different facts would merge under the first one's wording.
    auto fait = std::find_if(m_faits.begin(), m_faits.end(), [&](const Fait& f) { return f.clé == clé; });
    if (fait == m_faits.end()) {
        m_faits.append(Fait{clé, texte, {}, {}, {}});
        // Appending may reallocate the list and invalidate the iterator, so it is taken again from
        // the end.
        fait = m_faits.end() - 1;
    }
    AjouteUneFois(fait->boucles, boucle);
    if (pièce.isEmpty())
        return;
    AjouteUneFois(fait->pièces, pièce);
    // The separate lists of loops and rooms do not tell which loop met which room; these pairs
    // keep that link for `remarques`.
    if (!fait->passages.contains(std::pair(boucle, pièce)))
        fait->passages.append(std::pair(boucle, pièce));
}

QStringList FaitsQuiArrêtentLesBoucles::messages() const
{
    QStringList m;
    // The wording is a function because its room list keeps growing while loops are examined; it
    // is called once that list is needed. It must hold a callable, since calling an empty
    // `std::function` throws.
    for (const Fait& f : m_faits)
        m << FaitArrêtantDesBoucles(f.boucles, f.texte(f.pièces));
    return m;
}

QStringList FaitsQuiArrêtentLesBoucles::remarques(const QString& boucle) const
{
    QStringList r;
    for (const Fait& f : m_faits) {
        if (!f.boucles.contains(boucle))
            continue;
        QStringList pièces;
        // Suppose one fact stops loop 1 in Salon and loop 2 in Chambre. `messages` names both
        // loops and both rooms, while the remark for loop 1 keeps only Salon. A fact recorded
        // without a room passes an empty list to its wording.
        for (const auto& [b, pièce] : f.passages) {
            if (b == boucle)
                pièces << pièce;
        }
        r << FaitArrêtantDesBoucles({boucle}, f.texte(pièces));
    }
    return r;
}
