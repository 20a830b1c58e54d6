#include "core/enregistrement_paroi.h"

#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/nombres.h"

#include <algorithm>
#include <limits>

double UDuTypeParoi(const QString& typeParoi)
{
    const qsizetype parenthèse = typeParoi.lastIndexOf(u'(');
    return ValeurNumérique(parenthèse < 0 ? typeParoi : typeParoi.mid(parenthèse + 1));
}

QStringList CellulesBaies(const Grille& grille)
{
    QStringList cellules;
    for (int l = 1; l < grille.lignes(); ++l)
        for (int c = 0; c < grille.colonnes(); ++c)
            cellules.append(grille.texte(l, c));
    return cellules;
}

Résultat<QString> ÉcritPartieParoi(const PartieParoi& p)
{
    QStringList valeurs{QString::number(p.numéro), p.typeParoi, p.hauteurDébut,
                        p.hauteurMilieu, p.hauteurFin, p.tau};
    valeurs += p.cellules;
    Résultat<QString> texte = JointParties(valeurs);
    if (!texte)
        return texte;
    return *texte + SéparateurParties;
}

Résultat<QString> ÉcritParoi(const QList<PartieParoi>& parties)
{
    QString texte;
    for (const PartieParoi& p : parties) {
        Résultat<QString> partie = ÉcritPartieParoi(p);
        if (!partie)
            return partie;
        texte += *partie;
    }
    return texte;
}

namespace {

// Longueur de la partie qui commence en `début` (jusqu'à son « £ » final compris), 0
// quand le texte s'arrête avant.
qsizetype longueurPartie(const QString& texte, qsizetype début, int cellules)
{
    qsizetype pos = début - 1;
    for (int n = 0; n < SéparateursPartieParoi(cellules); ++n) {
        pos = texte.indexOf(SéparateurParties, pos + 1);
        if (pos < 0)
            return 0;
    }
    return pos + 1 - début;
}

} // namespace

std::optional<QList<PartieParoi>> LitParoi(const QString& texte, int cellules)
{
    // Les champs terminés du texte, lus une fois ; une partie en prend 6 + `cellules`.
    const QList<QStringView> champs = QStringView(texte).split(SéparateurParties);
    const qsizetype parPartie = SéparateursPartieParoi(cellules);
    const qsizetype terminés = champs.size() - 1;
    if (!champs.last().isEmpty() || terminés % parPartie != 0)
        return std::nullopt; // un reste qui ne forme pas une partie entière
    QList<PartieParoi> parties;
    parties.reserve(terminés / parPartie);
    for (qsizetype début = 0; début < terminés; début += parPartie) {
        PartieParoi p;
        bool ok = false;
        p.numéro = champs[début].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        p.typeParoi = champs[début + 1].toString();
        p.hauteurDébut = champs[début + 2].toString();
        p.hauteurMilieu = champs[début + 3].toString();
        p.hauteurFin = champs[début + 4].toString();
        p.tau = champs[début + 5].toString();
        p.cellules.reserve(cellules);
        for (qsizetype i = début + 6; i < début + parPartie; ++i)
            p.cellules.append(champs[i].toString());
        parties.append(std::move(p));
    }
    return parties;
}

namespace {

// Un mur découpé d'après son enregistrement seul et ses parties lues.
struct MurDécoupé {
    DécoupageParoi découpage;
    QList<PartieParoi> parties;
};

// Les découpages que le seul compte des séparateurs d'un enregistrement permet, du moins de
// parties au plus : n parties d'un nombre de cellules multiple de `colonnes`.
QList<DécoupageParoi> DécoupagesPossibles(const QString& texte, int colonnes)
{
    QList<DécoupageParoi> possibles;
    if (colonnes <= 0)
        return possibles;
    const qsizetype séparateurs = texte.count(SéparateurParties);
    for (int n = 1; n <= PartiesParoiMax; ++n) {
        if (séparateurs % n != 0)
            continue;
        const qsizetype cellules = séparateurs / n - SéparateursPartieParoi(0);
        if (cellules < colonnes || cellules % colonnes != 0 || cellules > std::numeric_limits<int>::max())
            continue;
        possibles << DécoupageParoi{n, int(cellules)};
    }
    return possibles;
}

// Le découpage de `DécoupageDeParoi` ; avec `numéro`, chaque partie doit commencer par lui.
std::optional<MurDécoupé> Découpe(const QString& texte, int colonnes, std::optional<int> numéro)
{
    if (texte.isEmpty())
        return MurDécoupé{};
    if (colonnes <= 0 || !texte.endsWith(SéparateurParties))
        return std::nullopt;
    for (const DécoupageParoi& d : DécoupagesPossibles(texte, colonnes)) {
        std::optional<QList<PartieParoi>> parties = LitParoi(texte, d.cellules);
        if (!parties)
            continue;
        if (numéro && std::any_of(parties->cbegin(), parties->cend(),
                                  [&](const PartieParoi& p) { return p.numéro != *numéro; }))
            continue;
        return MurDécoupé{d, std::move(*parties)};
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<PartieParoi>> PartiesDuMur(const QString& paroi, int numéro, int lignesBaies,
                                               int colonnesBaies)
{
    if (auto p = LitParoi(paroi, (lignesBaies - 1) * colonnesBaies))
        return p;
    std::optional<MurDécoupé> mur = Découpe(paroi, colonnesBaies, numéro);
    if (!mur)
        return std::nullopt;
    return std::move(mur->parties);
}

namespace {

// Le texte (non vide, fini par « £ ») se découpe-t-il en parties de `parPartie` champs
// terminés, chacune commençant par un numéro (`numéro` quand il est donné) ? Ce que
// `LitParoi` accepte, sans faire les parties.
bool SeDécoupeEn(QStringView texte, qsizetype parPartie, std::optional<int> numéro)
{
    if (parPartie <= 0 || texte.count(SéparateurParties) % parPartie != 0)
        return false;
    // Un seul passage : chaque partie commence après `parPartie` séparateurs, par son numéro.
    const QChar* const c = texte.data();
    const qsizetype taille = texte.size();
    qsizetype début = 0;
    while (début < taille) {
        qsizetype tête = début;
        while (c[tête] != SéparateurParties)
            ++tête;
        bool ok = false;
        const int n = texte.mid(début, tête - début).trimmed().toInt(&ok);
        if (!ok || (numéro && n != *numéro))
            return false;
        qsizetype pos = tête, vus = 1;
        while (vus < parPartie)
            vus += c[++pos] == SéparateurParties;
        début = pos + 1;
    }
    return true;
}

} // namespace

bool ParoiSeDécoupe(const QString& paroi, int numéro, int lignesBaies, int colonnesBaies)
{
    if (paroi.isEmpty())
        return true;
    if (!paroi.endsWith(SéparateurParties))
        return false;
    // La grille des baies du moment, puis les découpages tirés de l'enregistrement seul,
    // comme `PartiesDuMur`.
    if (SeDécoupeEn(paroi, SéparateursPartieParoi((lignesBaies - 1) * colonnesBaies), std::nullopt))
        return true;
    const QList<DécoupageParoi> possibles = DécoupagesPossibles(paroi, colonnesBaies);
    return std::any_of(possibles.cbegin(), possibles.cend(), [&](const DécoupageParoi& d) {
        return SeDécoupeEn(paroi, SéparateursPartieParoi(d.cellules), numéro);
    });
}

std::optional<DécoupageParoi> DécoupageDeParoi(const QString& texte, int colonnes)
{
    const std::optional<MurDécoupé> mur = Découpe(texte, colonnes, std::nullopt);
    if (!mur)
        return std::nullopt;
    return mur->découpage;
}

QStringList TextesPartiesParoi(const QString& texte, const DécoupageParoi& découpage)
{
    QStringList parties;
    qsizetype début = 0;
    for (int i = 0; i < découpage.parties; ++i) {
        const qsizetype longueur = longueurPartie(texte, début, découpage.cellules);
        if (longueur == 0)
            break;
        parties.append(texte.mid(début, longueur));
        début += longueur;
    }
    return parties;
}

QString RenumérotéParoi(const QString& texte, int numéro, int cellules)
{
    QString résultat;
    const QString tête = QString::number(numéro);
    qsizetype début = 0;
    while (début < texte.size()) {
        const qsizetype premier = texte.indexOf(SéparateurParties, début);
        if (premier < 0)
            break;
        const qsizetype longueur = longueurPartie(texte, début, cellules);
        if (longueur == 0) {
            // Texte qui ne forme pas une partie entière : la tête du texte est tout de
            // même renumérotée ; un tel reste après une partie entière est laissé tel quel.
            if (début > 0)
                break;
            résultat += tête;
            résultat += QStringView(texte).mid(premier);
            return résultat;
        }
        résultat += tête;
        résultat += QStringView(texte).mid(premier, début + longueur - premier);
        début += longueur;
    }
    résultat += QStringView(texte).mid(début);
    return résultat;
}

Résultat<QString> ÉcritListeBaies(const QList<BaieParoi>& baies)
{
    QString texte;
    for (const BaieParoi& b : baies) {
        if (ValeurSaisie(b.nombre) <= 0)
            continue;
        Résultat<QString> paire = ÉcritChamps({b.désignation, b.nombre}, SéparateurParties);
        if (!paire)
            return paire;
        texte += *paire;
    }
    return texte;
}

QList<BaieParoi> LitListeBaies(const QString& texte)
{
    QStringList m = texte.split(SéparateurParties);
    m.removeLast();
    QList<BaieParoi> baies;
    for (qsizetype i = 0; i + 1 < m.size(); i += 2)
        baies.append({m[i], m[i + 1]});
    return baies;
}

BaiesComptées CompteBaies(const QString& liste)
{
    BaiesComptées c;
    QString reste;
    const QStringList champs =
        liste.startsWith(SéparateurParties) ? QStringList() : ChampsTerminés(liste, SéparateurParties, &reste);
    qint64 total = 0;
    for (qsizetype i = 0; i < champs.size(); i += 2) {
        c.désignations.append(champs[i]);
        const QString& nombre = i + 1 < champs.size() ? champs[i + 1] : reste;
        total = ArrondiPair(double(total) + ValeurNumérique(nombre));
        if (total < -32768 || total > 32767) {
            c.horsPortée = true;
            break;
        }
        c.nombre = qint16(total);
    }
    return c;
}
