#include "launcher/fusion_registre.h"

#include "launcher/registre_etudes.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Le séparateur des textes d'une clé d'étude nouvelle : un caractère qu'aucune case ne tient
// (les caractères de contrôle y deviennent des blancs).
constexpr QChar SéparateurClé = QChar(0x1F);

// Ce qu'une étude du fichier et une étude de la base ont de pareil, case par case : les textes
// non vides égaux, et les cases qui diffèrent (un texte changé, ajouté ou effacé).
struct Ressemblance {
    int communs = 0;
    int différents = 0;
    bool mêmeRéférence = false;
};

Ressemblance Compare(const QStringList& a, const QStringList& b)
{
    Ressemblance r;
    for (int c = 0; c < RegistreÉtudes::Colonnes; ++c) {
        if (a.value(c) != b.value(c))
            ++r.différents;
        else if (!a.value(c).trimmed().isEmpty())
            ++r.communs;
    }
    r.mêmeRéférence = !a.value(0).trimmed().isEmpty() && a.value(0) == b.value(0);
    return r;
}

// Le fichier ne numérote pas les études : une étude que l'autre lanceur a modifiée se
// reconnaît à ce qu'il n'y a pas changé. Un seul texte changé ne la rend jamais autre, même
// quand elle n'en a que deux ou trois de remplis (une référence, un client, une date) ; plus
// changée, elle reste la même tant qu'elle garde sa référence, ou trois de ses textes, ou
// autant de textes qu'elle en a de changés. Une étude qui n'a plus aucun texte en commun avec
// la sienne (un seul texte rempli, et changé) la retrouve seulement à sa place, entre les
// mêmes études inchangées.
bool Plausible(const Ressemblance& r, bool mêmeÉcart)
{
    if (r.mêmeRéférence || r.communs >= 3)
        return true;
    if (r.communs >= 1)
        return r.communs >= r.différents;
    return mêmeÉcart && r.différents <= 1;
}

// La place d'une étude restée sans paire : les études inchangées qui l'entourent, nommées par
// leur indice dans la base (−1 : aucune avant, ou après).
using Écart = std::pair<qsizetype, qsizetype>;

// L'écart de chaque étude d'une liste (du fichier ou de la base), `paire` donnant l'indice
// dans la base de l'étude inchangée qu'est chacune (−1 : modifiée, nouvelle ou supprimée).
QList<Écart> Écarts(const QList<qsizetype>& paire)
{
    const qsizetype n = paire.size();
    QList<Écart> écarts(n, Écart{-1, -1});
    for (qsizetype i = 0, avant = -1; i < n; ++i) {
        écarts[i].first = avant;
        if (paire[i] >= 0)
            avant = paire[i];
    }
    for (qsizetype i = n - 1, après = -1; i >= 0; --i) {
        écarts[i].second = après;
        if (paire[i] >= 0)
            après = paire[i];
    }
    return écarts;
}

struct Paire {
    qsizetype i, k; // l'étude du fichier, celle de la base
    Ressemblance r;
    bool mêmeÉcart;
};

QStringList CinqTextes(QStringList textes)
{
    textes.resize(RegistreÉtudes::Colonnes);
    return textes;
}

} // namespace

QString CléÉtudeNouvelle(const QStringList& textes)
{
    return u'+' + CinqTextes(textes).join(SéparateurClé);
}

bool EstCléÉtudeNouvelle(const QString& clé)
{
    return clé.startsWith(u'+');
}

EnregistrementsPartagés ÉtudesDesLignes(const QList<QStringList>& lignes, const QList<QString>& souches,
                                        QList<QString>* clés)
{
    EnregistrementsPartagés études;
    clés->clear();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (RegistreÉtudes::Blanche(lignes[i])) {
            *clés << QString();
            continue;
        }
        const QString& souche = souches.value(i);
        const QString clé = souche.isEmpty() ? CléÉtudeNouvelle(lignes[i]) : souche;
        études << EnregistrementPartagé{clé, CinqTextes(lignes[i])};
        *clés << clé;
    }
    return études;
}

EnregistrementsPartagés ÉtudesAppariées(const EnregistrementsPartagés& base, const QList<QStringList>& fichier)
{
    const qsizetype n = fichier.size(), m = base.size();
    QList<qsizetype> deBase(n, -1), paireDeBase(m, -1);
    const auto apparie = [&](qsizetype i, qsizetype k) {
        deBase[i] = k;
        paireDeBase[k] = k;
    };

    // La même étude, à l'identique : l'autre lanceur n'y a pas touché.
    QHash<QStringList, QList<qsizetype>> parTextes;
    for (qsizetype k = 0; k < m; ++k)
        parTextes[CinqTextes(base[k].champs)] << k;
    for (qsizetype i = 0; i < n; ++i) {
        const auto it = parTextes.find(CinqTextes(fichier[i]));
        if (it != parTextes.end() && !it->isEmpty())
            apparie(i, it->takeFirst());
    }

    // Modifiée : parmi celles qui restent, les paires plausibles, la plus ressemblante d'abord
    // (de deux études de la base de même référence, celle qui a gardé le plus de textes), à
    // ressemblance égale celle qui est à la même place.
    const QList<Écart> écartsFichier = Écarts(deBase), écartsBase = Écarts(paireDeBase);
    QList<Paire> paires;
    for (qsizetype i = 0; i < n; ++i) {
        if (deBase[i] >= 0)
            continue;
        for (qsizetype k = 0; k < m; ++k) {
            if (paireDeBase[k] >= 0)
                continue;
            const Ressemblance r = Compare(base[k].champs, fichier[i]);
            const bool mêmeÉcart = écartsFichier[i] == écartsBase[k];
            if (Plausible(r, mêmeÉcart))
                paires << Paire{i, k, r, mêmeÉcart};
        }
    }
    std::sort(paires.begin(), paires.end(), [](const Paire& a, const Paire& b) {
        if (a.r.communs != b.r.communs)
            return a.r.communs > b.r.communs;
        if (a.r.différents != b.r.différents)
            return a.r.différents < b.r.différents;
        if (a.mêmeÉcart != b.mêmeÉcart)
            return a.mêmeÉcart;
        const qsizetype da = std::abs(a.i - a.k), db = std::abs(b.i - b.k);
        return da != db ? da < db : std::pair(a.i, a.k) < std::pair(b.i, b.k);
    });
    for (const Paire& p : paires)
        if (deBase[p.i] < 0 && paireDeBase[p.k] < 0)
            apparie(p.i, p.k);

    EnregistrementsPartagés études;
    études.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        études << EnregistrementPartagé{deBase[i] >= 0 ? base[deBase[i]].clé : CléÉtudeNouvelle(fichier[i]),
                                        CinqTextes(fichier[i])};
    return études;
}

LignesAccordées PlaceÉtudes(const QList<QStringList>& lignes, const QList<QString>& clés,
                            const EnregistrementsPartagés& accord)
{
    const qsizetype n = lignes.size(), m = accord.size();
    // Une étude de l'accord et la ligne qui la tient : même clé, même rang parmi celles de
    // cette clé (deux études nouvelles de même clé ont les mêmes textes).
    QHash<QString, QList<qsizetype>> lignesDeClé;
    for (qsizetype i = 0; i < n; ++i)
        if (!clés.value(i).isEmpty())
            lignesDeClé[clés[i]] << i;
    QHash<QString, int> rangs;
    QList<qsizetype> ligneDe(m, -1), étudeDe(n, -1);
    for (qsizetype a = 0; a < m; ++a) {
        const qsizetype i = lignesDeClé.value(accord[a].clé).value(rangs[accord[a].clé]++, -1);
        ligneDe[a] = i;
        if (i >= 0)
            étudeDe[i] = a;
    }
    // Les études venues du fichier : avant la ligne de l'étude qui les suit dans l'accord,
    // sinon sous la dernière étude.
    QList<QList<qsizetype>> avant(n);
    QList<qsizetype> àLaFin;
    qsizetype suivante = -1;
    for (qsizetype a = m - 1; a >= 0; --a) {
        if (ligneDe[a] >= 0)
            suivante = ligneDe[a];
        else if (suivante >= 0)
            avant[suivante].prepend(a);
        else
            àLaFin.prepend(a);
    }

    LignesAccordées r;
    const auto ajoute = [&r](const QStringList& textes, int origine, const QString& clé) {
        r.lignes << CinqTextes(textes);
        r.origine << origine;
        r.clés << clé;
    };
    qsizetype aprèsDernièreÉtude = 0;
    for (qsizetype i = 0; i < n; ++i) {
        for (const qsizetype a : avant[i]) {
            ajoute(accord[a].champs, -1, accord[a].clé);
            aprèsDernièreÉtude = r.lignes.size();
        }
        if (clés.value(i).isEmpty()) {
            ajoute(lignes[i], int(i), QString());
        } else if (étudeDe[i] >= 0) {
            ajoute(accord[étudeDe[i]].champs, int(i), clés[i]);
            aprèsDernièreÉtude = r.lignes.size();
        }
    }
    if (àLaFin.isEmpty())
        return r;
    // Sans étude, sous la première ligne blanche, laissée à une étude nouvelle.
    if (aprèsDernièreÉtude == 0 && !r.lignes.isEmpty())
        aprèsDernièreÉtude = 1;
    LignesAccordées fin;
    fin.lignes = r.lignes.mid(aprèsDernièreÉtude);
    fin.origine = r.origine.mid(aprèsDernièreÉtude);
    fin.clés = r.clés.mid(aprèsDernièreÉtude);
    r.lignes.resize(aprèsDernièreÉtude);
    r.origine.resize(aprèsDernièreÉtude);
    r.clés.resize(aprèsDernièreÉtude);
    for (const qsizetype a : àLaFin)
        ajoute(accord[a].champs, -1, accord[a].clé);
    r.lignes << fin.lignes;
    r.origine << fin.origine;
    r.clés << fin.clés;
    return r;
}

QStringList RéférencesEnDouble(const QList<QStringList>& études)
{
    // Une référence tapée avec d'autres majuscules ou des blancs autour est la même.
    QHash<QString, int> nombre;
    QStringList ordre;
    QHash<QString, QString> montrée;
    for (const QStringList& é : études) {
        const QString référence = é.value(0).trimmed();
        if (référence.isEmpty() || RegistreÉtudes::Blanche(é))
            continue;
        const QString clé = référence.toCaseFolded();
        if (nombre[clé]++ == 0) {
            ordre << clé;
            montrée.insert(clé, référence);
        }
    }
    QStringList doubles;
    for (const QString& clé : ordre)
        if (nombre.value(clé) > 1)
            doubles << montrée.value(clé);
    return doubles;
}
