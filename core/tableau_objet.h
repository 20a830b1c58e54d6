#pragma once
// Un tableau par objet du modèle du plan (`ObjetX1`, `ObjetType` …) : une liste dont chaque
// changement est noté dans un journal. Les caches tirés du plan (la géométrie lue des
// coordonnées de chaque objet) rejouent le journal pour ne relire que les objets changés :
// l'invalidation se fait là où le plan change, jamais chez ceux qui l'écrivent.
//
// - La lecture est celle d'une QList (`at`, `[]` sur un tableau constant, `size`, boucles,
//   conversion en `const QList<T>&`).
// - `[]` sur un tableau modifiable note l'élément comme écrit : même une simple lecture par
//   ce chemin coûte une relecture de l'objet au cache, jamais un changement manqué. On lit
//   donc par `at` ou par une référence constante.
// - Les changements de forme (agrandissement, suppression d'un emplacement, vidage) sont
//   réservés au modèle du plan, qui les fait sur tous les tableaux à la fois.

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <vector>

class ModèlePlan;

// Le journal des changements d'un tableau. Chaque changement reçoit un numéro unique dans
// tout le programme, croissant : deux tableaux qui portent le même dernier numéro ont la
// même histoire, donc le même contenu, même après qu'un plan a été remplacé par un autre.
class JournalTableau {
public:
    struct Changement {
        enum class Genre : quint8 {
            Écriture,    // l'élément `indice` a pu changer
            Suppression, // l'élément `indice` est retiré, les suivants descendent d'un rang
            Taille,      // le tableau a maintenant `indice` éléments (les nouveaux sont vides)
        };
        Genre genre;
        int indice;
    };

    // Numéro du dernier changement (0 : aucun depuis la création du tableau).
    quint64 révision() const { return m_révision; }

    // Appelle f(Changement) pour chaque changement noté après la révision `depuis` (une
    // révision que ce tableau a eue), dans l'ordre. Faux, sans rien appeler, quand le
    // journal ne les garde plus tous : le lecteur reprend alors tout le tableau.
    template <class F>
    bool rejoue(quint64 depuis, F&& f) const
    {
        if (depuis < m_oubliésJusquÀ)
            return false;
        auto premier = std::upper_bound(m_changements.begin(), m_changements.end(), depuis,
                                        [](quint64 r, const Noté& n) { return r < n.numéro; });
        for (; premier != m_changements.end(); ++premier)
            f(premier->changement);
        m_lu = m_révision;
        return true;
    }

    // Tout ce qui est noté jusqu'ici a été lu (par un lecteur qui a tout relu).
    void marqueLu() const { m_lu = m_révision; }

    void note(Changement::Genre genre, int indice)
    {
        // Deux écritures du même élément de suite, sans lecture du journal entre elles,
        // n'en font qu'une.
        if (genre == Changement::Genre::Écriture && m_révision > m_lu && !m_changements.empty()
            && m_changements.back().changement.genre == genre && m_changements.back().changement.indice == indice)
            return;
        if (m_changements.size() >= ChangementsGardés) {
            // Les plus anciens sont oubliés : un lecteur aussi en retard relira tout.
            const auto fin = m_changements.begin() + ChangementsGardés / 2;
            m_oubliésJusquÀ = (fin - 1)->numéro;
            m_changements.erase(m_changements.begin(), fin);
        }
        m_révision = s_numéros.fetch_add(1, std::memory_order_relaxed) + 1;
        m_changements.push_back({m_révision, {genre, indice}});
    }

private:
    struct Noté {
        quint64 numéro;
        Changement changement;
    };
    static constexpr std::size_t ChangementsGardés = 4096;
    static inline std::atomic<quint64> s_numéros{0};

    quint64 m_révision = 0;
    // Les changements numérotés jusque-là ne sont plus gardés.
    quint64 m_oubliésJusquÀ = 0;
    // Révision jusqu'à laquelle un lecteur a rejoué le journal.
    mutable quint64 m_lu = 0;
    std::vector<Noté> m_changements;
};

template <class T>
class TableauObjet {
public:
    using value_type = T;
    using const_iterator = typename QList<T>::const_iterator;
    using Genre = JournalTableau::Changement::Genre;

    // --- Lecture ---
    qsizetype size() const { return m_liste.size(); }
    qsizetype count() const { return m_liste.size(); }
    bool isEmpty() const { return m_liste.isEmpty(); }
    const T& at(qsizetype i) const { return m_liste.at(i); }
    const T& operator[](qsizetype i) const { return m_liste.at(i); }
    T value(qsizetype i) const { return m_liste.value(i); }
    const_iterator begin() const { return m_liste.cbegin(); }
    const_iterator end() const { return m_liste.cend(); }
    const_iterator cbegin() const { return m_liste.cbegin(); }
    const_iterator cend() const { return m_liste.cend(); }
    const QList<T>& liste() const { return m_liste; }
    operator const QList<T>&() const { return m_liste; }
    bool isSharedWith(const QList<T>& autre) const { return m_liste.isSharedWith(autre); }

    // --- Écriture d'un élément, notée au journal ---
    T& operator[](qsizetype i)
    {
        m_journal.note(Genre::Écriture, int(i));
        return m_liste[i];
    }

    const JournalTableau& journal() const { return m_journal; }

    bool operator==(const TableauObjet& autre) const { return m_liste == autre.m_liste; }

private:
    friend class ModèlePlan;

    // --- Changements de forme, par le modèle du plan ---
    void resize(qsizetype taille)
    {
        m_liste.resize(taille);
        m_journal.note(Genre::Taille, int(taille));
    }
    void remove(qsizetype i)
    {
        m_liste.remove(i);
        m_journal.note(Genre::Suppression, int(i));
    }
    void clear()
    {
        m_liste.clear();
        m_journal.note(Genre::Taille, 0);
    }

    QList<T> m_liste;
    JournalTableau m_journal;
};
