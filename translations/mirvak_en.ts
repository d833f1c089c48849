<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Dialog</name>
    <message>
        <source>Размер игрового поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Высота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ширина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Число мин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Мирвак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе &apos;Мирвак&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor 2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор: Команда Мирвак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>КонецИгры</name>
    <message>
        <source>Примите поздравления !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все</source>
        <comment>the top of the mines axis: all the mines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>М</source>
        <comment>1st of the 4 letters of the mines axis, top down</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и</source>
        <comment>2nd of the 4 letters of the mines axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>н</source>
        <comment>3rd of the 4 letters of the mines axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ы</source>
        <comment>4th of the 4 letters of the mines axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <comment>the name of the time axis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <comment>the unit after the game&apos;s time in seconds</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>НастройкаЗвука</name>
    <message>
        <source>Настройка Звуа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схемы озвучивания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая схема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вторая схема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
