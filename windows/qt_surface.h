// The drawing surface on a retained image: twips in, device pixels out, never blurred.
// What is drawn is kept per tile of the image and rastered only when that part is read: on
// the largest boards the image is bigger than the processor's caches and than any screen.
#pragma once

#include "core/scale.h"
#include "core/surface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

QColor ВQColor(Графический::Цвет цвет);
Графический::Цвет ИзQColor(const QColor& цвет);

class ПоверхностьQt final : public Графический::Поверхность {
  public:
    // A side of a tile, in device pixels: a tile of the image fits in a core's own cache.
    static constexpr int СторонаПлитки = 256;
    // More operations than this waiting on one tile raster it at once, so that a part of the
    // board that is never read cannot grow its list without end.
    static constexpr std::size_t ПределОжидания = 4096;

    // фон is read anew at each use, as the window's face colour can change under us. A tile
    // as large as the image rasters it whole, as a reference for tests.
    ПоверхностьQt(std::function<QColor()> фон, QFont шрифт, int сторонаПлитки = СторонаПлитки);

    // Resizes the image to a logical size at a device pixel ratio and a zoom of the twips,
    // keeping what was drawn; false when all were already so. A new image is filled with the
    // background only as it is first used: the board's own first fill then writes each pixel
    // once, not twice.
    bool Размер(QSize логический, qreal dpr, double увеличение = 1.0);
    const Масштаб& МасштабТвипов() const { return масштаб_; }
    QSize ЛогическийРазмер() const { return логический_; }
    qreal ПлотностьПикселей() const { return dpr_; }
    // The image in device pixels: paint it onto the logical rectangle of ЛогическийРазмер().
    const QImage& Картинка() const { return Часть(картинка_.rect()); }
    // The image with at least the device pixels of нужно as drawn; the rest may lag behind.
    const QImage& Часть(const QRect& нужно) const;
    // Called at the first change after the last ВзятьИзменённое(), which gives the logical
    // box of all changes since and starts anew: one update for a whole cascade.
    std::function<void()> приИзменении;
    QRect ВзятьИзменённое();
    // Runs рисовать, drawing at once what it draws over the parts already rastered, and counts
    // as changed only the pixels that came out different: a whole board drawn again over a
    // picture that is current costs no repaint. Parts still waiting to be rastered take the
    // calls as any drawing does.
    void Сверить(const std::function<void()>& рисовать);
    // Grows at every change of the image: the same number, the same picture.
    std::uint64_t Поколение() const { return поколение_; }

    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
               Графический::Вид вид) override;
    void Точка(float x, float y, Графический::Цвет цвет) override;
    void ЦветТекста(Графический::Цвет цвет) override { цветТекста_ = ВQColor(цвет); }
    void Печать(std::int16_t значение) override;
    Графический::Цвет ЦветФона() override { return ИзQColor(фон_()); }
    void Очистить() override;
    void Картинка(Графический::Рисунок рисунок, float x1, float y1, float x2, float y2) override;
    // Kept as one opaque picture per shape and colours, copied in as one call: each fill a
    // call of its own cost more than its pixels.
    void Заливки(std::span<const Графический::Заливка> заливки) override;

    // The device pixel a twip coordinate lands on.
    int Пиксель(float твипы) const;

  private:
    // A fill of где (already within the image) with цвет, or with штамп non-null, the stamp
    // blended with its top-left corner at где's.
    struct Операция {
        QRect где;
        QRgb цвет;
        const QImage* штамп;
    };
    struct Плитка {
        std::vector<Операция> ждут;
        bool залить = false; // filled with заливка before what waits
        QRgb заливка = 0;
    };
    // Takes the background of a new image, once, when it is first used.
    void Подготовить() const;
    void Разбить();
    QRect МестоПлитки(int номер) const;
    void Растрировать(int номер) const;
    // r: где within the image.
    void Записать(const Операция& оп, const QRect& r);
    void Закрасить(const QRect& устройства, QRgb цвет);
    void ЗалитьСразу(const QRect& r, QRgb rgb) const;
    void НаложитьСразу(const QImage& штамп, QPoint где, const QRect& место) const;
    const QImage& Штамп(std::int16_t значение);
    void Изменено(const QRect& устройства);
    // While Сверить runs: the tiles under r that had nothing waiting, kept as they were
    // before their first call, and drawn at once from then on.
    bool Сверяется(const QRect& r);
    // Blends a premultiplied stamp over the image with its top-left corner at где.
    void Наложить(const QImage& штамп, QPoint где);

    std::function<QColor()> фон_;
    QFont шрифт_;
    mutable QImage картинка_;
    mutable bool незаполнена_ = false;
    mutable std::vector<Плитка> плитки_;
    int плитокВРяду_ = 0;
    int сторона_;
    bool нарисовано_ = false; // something beyond the background since the last fill
    QSize логический_;
    qreal dpr_ = 1.0;
    Масштаб масштаб_;
    QPoint текст_; // device pixels
    QRect изменено_; // device pixels, since ВзятьИзменённое()
    QColor цветТекста_ = Qt::black;
    // Each count drawn once per colour and pixel density, then only blended in: laying out the
    // text for every one of hundreds of open cells made a full repaint take milliseconds.
    // Waiting operations point into these, so they are emptied only with nothing waiting.
    std::unordered_map<std::uint64_t, QImage> штампы_;
    // The pictures likewise, per picture and size in device pixels.
    std::unordered_map<std::uint64_t, QImage> картинки_;
    // The boxes of Заливки, per their places within their whole and their colours.
    struct КлючЗаливок {
        std::array<int, 5 * 5> числа{};
        bool operator==(const КлючЗаливок&) const = default;
    };
    struct ХэшЗаливок {
        std::size_t operator()(const КлючЗаливок& к) const;
    };
    std::unordered_map<КлючЗаливок, QImage, ХэшЗаливок> заливки_;
    const std::pair<const КлючЗаливок, QImage>* последняяЗаливка_ = nullptr;
    std::uint64_t поколение_ = 0;
    bool сверка_ = false;
    // While Сверить runs, per tile: -1 takes the calls as they come, otherwise an index into
    // прежние_, the tile's pixels before (a null image: not seen yet).
    std::vector<int> сверяемые_;
    std::vector<QImage> прежние_;
};
