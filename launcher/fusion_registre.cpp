#include "launcher/fusion_registre.h"

#include "launcher/registre_etudes.h"

#include <QHash>

namespace {

enum class Genre {
    Blanche,   // une ligne blanche de ce lanceur
    Inchangée, // une étude de la base que ce lanceur garde telle quelle
    Mienne,    // une étude que ce lanceur a ajoutée ou modifiée
};

} // namespace

FusionRegistre FusionneRegistre(const QList<QStringList>& base, const QList<QStringList>& miennes,
                                const QList<QStringList>& fichier)
{
    // Les études de la base que ce lanceur garde ; il a supprimé ou modifié celles qui
    // restent dans `retirées`.
    QHash<QStringList, int> retirées;
    for (const QStringList& b : base)
        ++retirées[b];
    QList<Genre> genres;
    genres.reserve(miennes.size());
    for (const QStringList& m : miennes) {
        if (RegistreÉtudes::Blanche(m)) {
            genres << Genre::Blanche;
        } else if (int& n = retirées[m]; n > 0) {
            --n;
            genres << Genre::Inchangée;
        } else {
            genres << Genre::Mienne;
        }
    }

    // Chaque étude de ce lanceur prend sa place dans le fichier quand il la tient.
    QHash<QStringList, QList<qsizetype>> places;
    for (qsizetype k = 0; k < fichier.size(); ++k)
        places[fichier[k]] << k;
    QList<qsizetype> mienneÀ(fichier.size(), -1); // place du fichier → ligne de ce lanceur
    QList<bool> gardée(miennes.size(), true);
    for (qsizetype i = 0; i < miennes.size(); ++i) {
        if (genres[i] == Genre::Blanche)
            continue;
        QList<qsizetype>& p = places[miennes[i]];
        if (!p.isEmpty())
            mienneÀ[p.takeFirst()] = i;
        else if (genres[i] == Genre::Inchangée)
            gardée[i] = false; // l'autre lanceur l'a supprimée ou modifiée
    }

    // Une étude du fichier que ce lanceur a modifiée a ici sa version modifiée, de même
    // référence : elle marque sa place dans le fichier. Une étude que l'autre lanceur a
    // modifiée prend la place de celle qu'elle remplace ici, de même référence.
    QHash<QString, QList<qsizetype>> modifiéesIci, partiesIci; // par référence, dans l'ordre
    for (qsizetype i = 0; i < miennes.size(); ++i) {
        if (genres[i] == Genre::Mienne)
            modifiéesIci[miennes[i].value(0)] << i;
        else if (!gardée[i])
            partiesIci[miennes[i].value(0)] << i;
    }
    const auto prend = [](QHash<QString, QList<qsizetype>>& parRéférence, const QStringList& étude) -> qsizetype {
        const auto it = parRéférence.find(étude.value(0));
        return it == parRéférence.end() || it->isEmpty() ? -1 : it->takeFirst();
    };
    QList<qsizetype> ancre = mienneÀ; // place du fichier → ligne de ce lanceur qui la marque
    QList<bool> desAutres(fichier.size(), false);
    for (qsizetype k = 0; k < fichier.size(); ++k) {
        if (mienneÀ[k] >= 0)
            continue;
        if (int& n = retirées[fichier[k]]; n > 0) {
            --n;
            ancre[k] = prend(modifiéesIci, fichier[k]);
        } else {
            desAutres[k] = true;
        }
    }

    // Pour chaque place du fichier, la ligne de ce lanceur qui marque la place suivante.
    QList<qsizetype> ancreSuivante(fichier.size(), -1);
    for (qsizetype k = fichier.size() - 2; k >= 0; --k)
        ancreSuivante[k] = ancre[k + 1] >= 0 ? ancre[k + 1] : ancreSuivante[k + 1];

    // Les études de l'autre lanceur : à la place de celle qu'elles remplacent, sinon avant
    // l'étude qui les suit dans le fichier et qui a sa place ici.
    QList<QList<qsizetype>> avant(miennes.size());
    QList<qsizetype> àLaFin;
    for (qsizetype k = 0; k < fichier.size(); ++k) {
        if (!desAutres[k])
            continue;
        const qsizetype remplacée = prend(partiesIci, fichier[k]);
        if (remplacée >= 0) {
            avant[remplacée] << k;
            continue;
        }
        if (ancreSuivante[k] >= 0)
            avant[ancreSuivante[k]] << k;
        else
            àLaFin << k;
    }

    FusionRegistre f;
    qsizetype aprèsDernièreÉtude = 0;
    for (qsizetype i = 0; i < miennes.size(); ++i) {
        for (qsizetype k : avant[i]) {
            f.lignes << fichier[k];
            f.origine << -1;
            aprèsDernièreÉtude = f.lignes.size();
        }
        if (!gardée[i])
            continue;
        f.lignes << miennes[i];
        f.origine << int(i);
        if (genres[i] != Genre::Blanche)
            aprèsDernièreÉtude = f.lignes.size();
    }
    if (àLaFin.isEmpty())
        return f;
    // Sans étude, sous la première ligne blanche, laissée à une étude nouvelle.
    if (aprèsDernièreÉtude == 0 && !f.lignes.isEmpty())
        aprèsDernièreÉtude = 1;
    FusionRegistre accordée;
    accordée.lignes = f.lignes.mid(0, aprèsDernièreÉtude);
    accordée.origine = f.origine.mid(0, aprèsDernièreÉtude);
    for (qsizetype k : àLaFin) {
        accordée.lignes << fichier[k];
        accordée.origine << -1;
    }
    accordée.lignes << f.lignes.mid(aprèsDernièreÉtude);
    accordée.origine << f.origine.mid(aprèsDernièreÉtude);
    return accordée;
}
