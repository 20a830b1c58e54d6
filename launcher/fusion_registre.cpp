#include "launcher/fusion_registre.h"

#include "launcher/registre_etudes.h"

#include <QHash>

namespace {

// Le séparateur des textes d'une clé d'étude nouvelle : un caractère qu'aucune case ne tient
// (les caractères de contrôle y deviennent des blancs).
constexpr QChar SéparateurClé = QChar(0x1F);

// Les textes non vides que deux études ont en commun, case par case.
int TextesCommuns(const QStringList& a, const QStringList& b)
{
    int n = 0;
    for (int c = 0; c < RegistreÉtudes::Colonnes; ++c)
        n += !a.value(c).trimmed().isEmpty() && a.value(c) == b.value(c);
    return n;
}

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
    QList<qsizetype> deBase(n, -1);
    QList<bool> prise(m, false);
    const auto apparie = [&](qsizetype i, qsizetype k) {
        deBase[i] = k;
        prise[k] = true;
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
    // Modifiée : de même référence, sinon la plus proche, trois textes au moins en commun.
    for (qsizetype i = 0; i < n; ++i) {
        if (deBase[i] >= 0 || fichier[i].value(0).trimmed().isEmpty())
            continue;
        for (qsizetype k = 0; k < m; ++k)
            if (!prise[k] && base[k].champs.value(0) == fichier[i].value(0)) {
                apparie(i, k);
                break;
            }
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (deBase[i] >= 0)
            continue;
        qsizetype meilleure = -1;
        int communs = 2;
        for (qsizetype k = 0; k < m; ++k)
            if (!prise[k])
                if (const int c = TextesCommuns(base[k].champs, fichier[i]); c > communs) {
                    communs = c;
                    meilleure = k;
                }
        if (meilleure >= 0)
            apparie(i, meilleure);
    }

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
